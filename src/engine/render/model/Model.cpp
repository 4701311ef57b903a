/*
 * Turns the solids of a model into meshes on demand and keeps the results. The constructor works
 * out bounds for each piece and, under the empty name, for the whole model, which ShowsAt later
 * measures solids against. Surfaces builds one level of one piece at its first request, merging
 * solids by material through SurfaceBuilder. Colliders keeps each copy apart instead. Both fill
 * mutable members from const methods.
 */
#include "engine/render/model/Model.h"

namespace Engine {

namespace {

/// A solid smaller than this share of its model is left out of a level.
constexpr std::array<float, DetailLevels> SmallestShare{0, 0.015f, 0.03f, 0.17f};
constexpr int ColliderLevel = 2;

}  // namespace

// The reference holds until the next call, which may add a mesh and move the others.
Mesh& SurfaceBuilder::MeshFor(const Material& material) {
    const auto found = std::ranges::find(_meshes, material, &std::pair<Material, Mesh>::first);
    return found != _meshes.end() ? found->second : _meshes.emplace_back(material, Mesh{}).second;
}

std::vector<Surface> SurfaceBuilder::Take() {
    std::vector<Surface> surfaces;
    for (auto& [material, mesh] : _meshes) surfaces.push_back({material, std::make_shared<Mesh>(std::move(mesh))});
    _meshes.clear();
    return surfaces;
}

Model::Model(std::map<std::string, Piece, std::less<>> pieces) : _pieces(std::move(pieces)) {
    // References into a std::map survive later insertions, so this one stays good while the loop
    // adds names.
    Bounds& whole = _bounds[""];
    for (const auto& [name, piece] : _pieces) {
        Bounds& bounds = _bounds[name];
        for (const Solid& solid : piece.solids) {
            for (const Mat4& placement : solid.placements) bounds.Add(solid.bounds.Transformed(placement));
        }
        for (const Mat4& pivot : piece.pivots) whole.Add(bounds.Transformed(pivot));
    }
}

const Model::Piece& Model::FindPiece(std::string_view name) const {
    const auto found = _pieces.find(name);
    if (found == _pieces.end()) throw ContentError("The model has no piece \"" + std::string(name) + "\"");
    return found->second;
}

const std::vector<Mat4>& Model::Pivots(std::string_view piece) const {
    return FindPiece(piece).pivots;
}

Bounds Model::GetBounds(std::string_view piece) const {
    // Called for its exception alone; an unknown name would otherwise reach the end iterator
    // below.
    if (!piece.empty()) FindPiece(piece);
    return _bounds.find(piece)->second;
}

const std::vector<Surface>& Model::Surfaces(int level, std::string_view piece) const {
    auto found = _surfaces.find(piece);
    if (found == _surfaces.end()) found = _surfaces.emplace(piece, Levels{}).first;
    auto& surfaces = found->second.at(level);
    if (surfaces) return *surfaces;

    SurfaceBuilder builder;
    if (piece.empty()) {
        for (const auto& [name, each] : _pieces) AddPiece(builder, each, each.pivots, level);
    } else {
        // A single piece is built about its own pivot, while the whole model above has the pivots
        // baked in.
        AddPiece(builder, FindPiece(piece), {Mat4(1)}, level);
    }
    return surfaces.emplace(builder.Take());
}

bool Model::ShowsAt(const Solid& solid, int level) const {
    if (!solid.shows || level < solid.firstLevel) return false;
    if (solid.lastLevel) return level <= *solid.lastLevel;
    // Without a last level the first copy decides for all of them. In a model of radius 10, level
    // 3 drops a solid whose first copy has a radius under 1.7; level 0 drops none for size.
    return solid.bounds.Transformed(solid.placements.front()).Radius() >= SmallestShare[level] * GetBounds().Radius();
}

void Model::AddPiece(SurfaceBuilder& builder, const Piece& piece, const std::vector<Mat4>& pivots, int level) const {
    for (const Solid& solid : piece.solids) {
        if (!ShowsAt(solid, level)) continue;
        // The skin is made once and then appended for each pivot and placement. ModelReader makes
        // solids just from parts that have a shape, so the optional holds a value here.
        const Mesh skin = Skin(*ReadSolid(solid.part, level), solid.paint);
        Mesh& mesh = builder.MeshFor(solid.material);
        for (const Mat4& pivot : pivots) {
            for (const Mat4& placement : solid.placements) mesh.Append(skin, pivot * placement);
        }
    }
}

const std::vector<Mesh>& Model::Colliders() const {
    if (_colliders) return *_colliders;
    auto& colliders = _colliders.emplace();
    for (const auto& [name, piece] : _pieces) {
        for (const Solid& solid : piece.solids) {
            if (!solid.collides) continue;
            // Only the rings are taken, so a part marked "open" does not hand on its missing caps.
            // Neither `shows` nor the level range matters for collision.
            const Mesh skin = Skin({ReadSolid(solid.part, ColliderLevel)->rings}, {});
            for (const Mat4& pivot : piece.pivots) {
                for (const Mat4& placement : solid.placements) colliders.emplace_back().Append(skin, pivot * placement);
            }
        }
    }
    return colliders;
}

}  // namespace Engine
