#pragma once

#include "engine/render/frame/Lighting.h"
#include "engine/render/frame/Material.h"
#include "engine/render/frame/Quality.h"
#include "engine/render/frame/View.h"
#include "engine/render/model/Mesh.h"

namespace Engine {

class Terrain;

/// The textures of level ground: colour with the sun's visibility in alpha, and a fine repeating grain.
struct GroundTextures {
    TexturePtr map;
    TexturePtr grain;
    float grainRepeats = 1;
};

/// The order of drawing. Solid things go near to far and the sky after them, so that few pixels are shaded twice.
enum class DrawStage { Solid, Ground, Sky, Decal, Transparent };

struct DrawItem {
    MeshPtr mesh{};
    Material material{};
    Mat4 matrix{1};
    Vec4 tint{1};
    Vec2 uvOffset{};
    float sun = 1;
    bool unlit = false;
    bool fogged = true;
    std::shared_ptr<const GroundTextures> ground{};
    std::optional<DrawStage> stage{};  ///< By default Solid or Transparent, as the material and the tint say.
    /// When set, the triangles to draw in place of the mesh's own: indices into its vertices.
    MeshPtr faces{};

    // Filled by the queue. An item without a mesh draws this range of the queue's stream.
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    float distance = 0;
};

/// A rim of colour round some meshes taken together.
struct OutlineItem {
    std::vector<DrawItem> items;
    Vec4 color{1};
    float width = 0;  ///< A share of the view's height.
    bool throughWalls = false;
};

/// All that one pass draws, collected without touching the graphics card.
class DrawQueue {
public:
    enum class Pass { Color, Shadow };

    /// `view` chooses the detail levels. What is culled follows `worldToClip`, which in the shadow pass is the sun's.
    DrawQueue(Pass pass, const View& view, const Mat4& worldToClip, const Quality& quality, const Lighting& lighting);

    const Pass pass;
    const View view;
    const Mat4 worldToClip;
    const Quality quality;
    const Lighting lighting;
    Terrain* terrain = nullptr;
    float time = 0;

    bool Sees(const Bounds& bounds) const { return _frustum.Touches(bounds); }
    /// The share of the view's height that something of this size covers at `position`.
    float ScreenHeight(Vec3 position, float size) const;
    /// The distance to `bounds` for choosing a detail level: shorter through a zoomed lens and at a higher quality.
    float DetailDistance(const Bounds& bounds) const;

    /// Queues a mesh, unless it is out of sight.
    void Add(DrawItem item);
    void AddOutline(OutlineItem outline) { _outlines.push_back(std::move(outline)); }
    /// World-space triangles that last for this frame. Add to it, then call `AddStreamed`.
    Mesh& Stream() { return _stream; }
    /// Queues what was added to the stream since the last call, as lying at `center`.
    void AddStreamed(DrawItem item, Vec3 center);
    void Sort();

    const Mesh& Stream() const { return _stream; }
    std::span<const DrawItem> Items() const { return _items; }
    std::span<const OutlineItem> Outlines() const { return _outlines; }
    std::size_t TriangleCount() const;

private:
    void Push(DrawItem item, Vec3 center);

    Frustum _frustum;
    float _heightAtOneMetre;
    std::vector<DrawItem> _items;
    std::vector<OutlineItem> _outlines;
    Mesh _stream;
    std::uint32_t _streamQueued = 0;
};

}  // namespace Engine
