#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A corner of a flat triangle. Positions are window pixels and uv runs 0..1, both from the top left corner.
struct DrawVertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

struct DrawState {
    TexturePtr texture;                ///< Empty draws plain colour.
    std::optional<PixelRect> scissor;  ///< Nothing outside it is touched.
    bool grey = false;                 ///< Drains the texture's colour before the vertex colour is applied.
    bool additive = false;

    bool operator==(const DrawState&) const = default;
};

/// Flat triangles drawn in order over the 3D scene. Neighbours with equal state become one draw call.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// `indices` count from the first of `vertices`; either winding shows.
    void AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const DrawState& state, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                 const DrawVertex& d);
    /// Says that something opaque fills the window, which spares drawing the 3D scene behind it.
    void CoverScene() { _coversScene = true; }
    void Clear();

    bool CoversScene() const { return _coversScene; }
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    bool _coversScene = false;
};

}  // namespace Engine
