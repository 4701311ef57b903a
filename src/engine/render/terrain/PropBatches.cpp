#include "engine/render/terrain/PropBatches.h"

#include "engine/render/model/Noise.h"

namespace Engine {

namespace {

constexpr float SquareSize = 32;
constexpr std::array BandStarts{32.0f, 75.0f, 140.0f, 250.0f};
constexpr std::array BandDistances{22.0f, 60.0f, 115.0f, 200.0f, 330.0f};
/// A prop gets the first level whose share its radius over its distance reaches, and is left out below the last.
constexpr std::array LevelShares{0.3f, 0.14f, 0.07f, 0.017f};
/// Grass, flowers and stones are ground cover: past the nearest band they cost triangles and show as specks.
constexpr float GroundCoverRadius = 1.5f;

}  // namespace

PropBatches::PropBatches(const Landscape& landscape, const SunMap& sun) : _sun(sun) {
    for (const auto& prop : landscape.props) {
        Square& square =
            _squares[{FloorToInt(prop.matrix[3].x / SquareSize), FloorToInt(prop.matrix[3].z / SquareSize)}];
        square.props.push_back(&prop);
        square.bounds.Add(prop.model->GetBounds().Transformed(prop.matrix));
    }
}

std::vector<Surface> PropBatches::Merge(const Square& square, float distance) const {
    SurfaceBuilder builder;
    for (const auto* prop : square.props) {
        const float radius = prop->model->GetBounds().Radius() * glm::length(Vec3(prop->matrix[0]));
        if (radius < GroundCoverRadius && distance > BandDistances.front()) continue;
        const float share = radius / distance;
        const auto level = int(std::ranges::count_if(LevelShares, [&](float least) { return share < least; }));
        if (level == DetailLevels) continue;
        // At the farthest band the smaller of the props thin out: every other one of a wood still reads as a wood.
        const Vec3 place = prop->matrix[3];
        if (distance == BandDistances.back() && share < 2 * LevelShares.back() &&
            Hash(RoundToInt(place.x), RoundToInt(place.z), 7) < 0)
            continue;

        for (const Surface& surface : prop->model->Surfaces(level)) {
            Mesh& mesh = builder.MeshFor(surface.material);
            const std::size_t first = mesh.vertices.size();
            mesh.Append(*surface.mesh, prop->matrix);
            for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) {
                vertex.sun = ToByte(_sun.At(vertex.position + vertex.Normal() * 0.7f, 1.2f));
                for (int channel = 0; channel < 3; ++channel)
                    vertex.color[channel] = ToByte(float(vertex.color[channel]) / 255 * prop->tone);
            }
        }
    }
    return builder.Take();
}

void PropBatches::Submit(DrawQueue& queue) {
    for (auto& [place, square] : _squares) {
        if (!queue.Sees(square.bounds)) continue;
        const auto band =
            std::ranges::upper_bound(BandStarts, queue.DetailDistance(square.bounds)) - BandStarts.begin();
        auto& surfaces = square.bands[band];
        if (!surfaces) surfaces = Merge(square, BandDistances[band]);
        for (const Surface& surface : *surfaces) queue.Add({.mesh = surface.mesh, .material = surface.material});
    }
}

}  // namespace Engine
