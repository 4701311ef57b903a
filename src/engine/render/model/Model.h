#pragma once

#include "engine/core/Json.h"
#include "engine/render/frame/Material.h"
#include "engine/render/model/Solids.h"

#include <map>

namespace Engine {

/// The triangles of a model that share a material.
struct Surface {
    Material material;
    MeshPtr mesh;
};

/// Gathers meshes into one for each material.
class SurfaceBuilder {
public:
    Mesh& MeshFor(const Material& material);
    std::vector<Surface> Take();

private:
    std::vector<std::pair<Material, Mesh>> _meshes;
};

/// Solids merged into meshes, read from `X.model.json` (docs/rendering.md). Needs no graphics card.
class Model {
public:
    /// One solid and all its copies.
    struct Solid {
        Json part;
        Paint paint;
        Material material;
        std::vector<Mat4> placements;  ///< In the frame of its piece.
        std::optional<int> lastLevel;  ///< The coarsest level that shows it; by default that follows from its size.
        int firstLevel = 0;
        bool shows = true;
        bool collides = false;
        Bounds bounds;
    };

    /// What moves as one.
    struct Piece {
        std::vector<Solid> solids;
        std::vector<Mat4> pivots;  ///< Where its copies stand in the whole model.
    };

    /// The piece that holds all solids outside named pieces.
    static constexpr std::string_view Body = "body";

    /// Let go when no scene has wanted it for a while.
    static constexpr bool Unloads = true;
    /// For Resources; null when no model has that path.
    static std::shared_ptr<const Model> Load(const std::string& path);
    explicit Model(std::map<std::string, Piece, std::less<>> pieces);

    bool HasPiece(std::string_view piece) const { return piece.empty() || _pieces.contains(piece); }
    /// Where the copies of a piece stand in the whole model. Throws for an unknown piece, as do the two below.
    const std::vector<Mat4>& Pivots(std::string_view piece) const;
    /// One piece about its own pivot, or with no name the whole model. Built on first use.
    const std::vector<Surface>& Surfaces(int level, std::string_view piece = {}) const;
    Bounds GetBounds(std::string_view piece = {}) const;

    /// The solids marked "collide", each a closed mesh of its own.
    const std::vector<Mesh>& Colliders() const;

private:
    using Levels = std::array<std::optional<std::vector<Surface>>, DetailLevels>;

    const Piece& FindPiece(std::string_view name) const;
    bool ShowsAt(const Solid& solid, int level) const;
    void AddPiece(SurfaceBuilder& builder, const Piece& piece, const std::vector<Mat4>& pivots, int level) const;

    std::map<std::string, Piece, std::less<>> _pieces;
    std::map<std::string, Bounds, std::less<>> _bounds;
    mutable std::map<std::string, Levels, std::less<>> _surfaces;
    mutable std::optional<std::vector<Mesh>> _colliders;
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace Engine
