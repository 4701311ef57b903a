#include "engine/render/terrain/PropBatches.h"

#include "engine/render/model/Noise.h"

namespace Engine {

namespace {

constexpr float SquareSize = 32;
/// At the farthest band squares are merged further, since there a draw call costs more than the triangles it holds.
constexpr float BlockSize = 128;
constexpr std::array BandStarts{32.0f, 75.0f, 140.0f, 250.0f};
constexpr std::size_t FarthestBand = BandStarts.size();
constexpr std::array BandDistances{22.0f, 60.0f, 115.0f, 200.0f, 330.0f};
/// A prop gets the first level whose share its radius over its distance reaches, and is left out below the last.
constexpr std::array LevelShares{0.3f, 0.14f, 0.07f, 0.017f};
/// Grass, flowers and stones are ground cover: past the nearest band they cost triangles and show as specks.
constexpr float GroundCoverRadius = 1.5f;

float RadiusOf(const Landscape::Prop& prop) {
    return prop.model->GetBounds().Radius() * glm::length(Vec3(prop.matrix[0]));
}

}  // namespace

PropBatches::PropBatches(const Landscape& landscape, const SunMap& sun) : _sun(sun) {
    const auto cell = [](const Landscape::Prop& prop, float size) {
        return std::pair(FloorToInt(prop.matrix[3].x / size), FloorToInt(prop.matrix[3].z / size));
    };
    std::map<std::pair<int, int>, Square> squares;
    for (const auto& prop : landscape.props) {
        const Bounds bounds = prop.model->GetBounds().Transformed(prop.matrix);
        for (Square& square :
             {std::ref(squares[cell(prop, SquareSize)]), std::ref(_blocks[cell(prop, BlockSize)].whole)}) {
            square.props.push_back(&prop);
            square.bounds.Add(bounds);
        }
    }
    for (auto& [place, square] : squares) {
        const auto& [x, z] = place;
        const int perBlock = int(BlockSize / SquareSize);
        _blocks[{FloorToInt(float(x) / float(perBlock)), FloorToInt(float(z) / float(perBlock))}].squares.push_back(
            std::move(square));
    }
}

std::vector<PropBatches::Shown> PropBatches::Merge(const Square& square, float distance,
                                                   std::span<const Landscape::Prop* const> leftOut) const {
    SurfaceBuilder builder;
    for (const auto* prop : square.props) {
        if (std::ranges::find(leftOut, prop) != leftOut.end()) continue;
        const float radius = RadiusOf(*prop);
        if (radius < GroundCoverRadius && distance > BandDistances.front()) continue;
        const float share = radius / distance;
        const auto level = int(std::ranges::count_if(LevelShares, [&](float least) { return share < least; }));
        if (level == DetailLevels) continue;
        // At the farthest band all but the largest props thin out: every other tree of a wood still reads as a wood.
        const Vec3 place = prop->matrix[3];
        if (distance == BandDistances.back() && level == DistantLevel &&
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
    std::vector<Shown> merged;
    for (Surface& surface : builder.Take()) {
        const bool hasBack = surface.material.blend == Blend::Opaque && !surface.material.twoSided;
        std::optional<FrontFaces> front;
        if (hasBack) front.emplace(surface.mesh);
        merged.push_back({std::move(surface), std::move(front)});
    }
    return merged;
}

std::vector<PropBatches::Shown>* PropBatches::ClearOfEye(Square& square, const View& view) const {
    if (!view.Crowds(square.bounds)) return nullptr;
    std::vector<const Landscape::Prop*> crowding;
    for (const auto* prop : square.props) {
        // Ground cover stays: it hides nothing, and left out it would change the set at every step.
        if (RadiusOf(*prop) >= GroundCoverRadius && view.Crowds(prop->model->GetBounds().Transformed(prop->matrix)))
            crowding.push_back(prop);
    }
    if (crowding.empty()) return nullptr;
    // The eye moves on smoothly, so the same few props stay left out for many frames.
    if (crowding != square.leftOut) {
        square.withoutLeftOut = Merge(square, BandDistances.front(), crowding);
        square.leftOut = std::move(crowding);
    }
    return &square.withoutLeftOut;
}

void PropBatches::Submit(DrawQueue& queue) {
    const auto bandOf = [&](const Square& square) {
        return std::size_t(std::ranges::upper_bound(BandStarts, queue.DetailDistance(square.bounds)) -
                           BandStarts.begin());
    };
    const bool seenFromEye = queue.pass == DrawQueue::Pass::Color;
    const auto submit = [&](Square& square, std::size_t band) {
        auto& surfaces = square.bands[band];
        std::vector<Shown>* clear = band == 0 && seenFromEye ? ClearOfEye(square, queue.view) : nullptr;
        if (!clear && !surfaces) surfaces = Merge(square, BandDistances[band]);
        const float margin = FacingMargin(square.bounds, queue.view.position);
        for (Shown& shown : clear ? *clear : *surfaces) {
            const MeshPtr faces =
                seenFromEye && shown.front ? shown.front->Facing(queue.view.position, margin) : nullptr;
            queue.Add({.mesh = shown.surface.mesh, .material = shown.surface.material, .faces = faces});
        }
    };
    for (auto& [place, block] : _blocks) {
        if (!queue.Sees(block.whole.bounds)) continue;
        // All of a block is at least as far as its nearest point, so all its squares would be at the farthest band too.
        if (bandOf(block.whole) == FarthestBand) {
            submit(block.whole, FarthestBand);
            continue;
        }
        for (Square& square : block.squares) {
            if (queue.Sees(square.bounds)) submit(square, bandOf(square));
        }
    }
}

}  // namespace Engine
