/*
 * Cuts the ground into square chunks and draws each with as few triangles as its distance allows.
 * The constructor first measures how much each grid point matters, then finds each chunk's bounds
 * and water. Submit picks a level per chunk, and Build splits triangles wherever the measured
 * error exceeds that level's tolerance. The meshes are made on first use and kept. The landscape
 * and the sun map are held by reference and must outlive this object.
 */
#include "engine/render/terrain/GroundChunks.h"

#include "engine/render/model/Noise.h"
#include "engine/render/terrain/GroundMap.h"

namespace Engine {

namespace {

// Allowed error for each level, finest first. They must rise, because MeasureError takes the first
// as the limit below which a point on a seam is dropped at every level.
constexpr std::array Tolerances{0.06f, 0.4f, 1.3f, 2.6f};
// Where levels 1 to 3 begin: a distance of 54 gives level 0, 55 gives level 1 and 400 gives level
// 3.
constexpr std::array LevelStarts{55.0f, 150.0f, 300.0f};
/// Even flat ground is split now and then, because fog is worked out at the corners.
constexpr float ErrorPerMetre = 0.0035f;
constexpr float WavePictureSize = 34;
const Vec2 WaveDrift{0.012f, 0.02f};

Vec2 OnGround(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

GroundChunks::GroundChunks(const Landscape& landscape, const SunMap& sun)
    : _landscape(landscape),
      _sun(sun),
      _textures(std::make_shared<const GroundTextures>(PaintGround(landscape, sun))),
      _errors(landscape.ground.Size(), landscape.ground.Cells()) {
    // Must come before any Build, which relies on these errors.
    MeasureErrors();
    const HeightField& ground = landscape.ground;
    for (int z = 0; z < ground.Cells(); z += TerrainChunkCells) {
        for (int x = 0; x < ground.Cells(); x += TerrainChunkCells) {
            Chunk& chunk = _chunks.emplace_back(Chunk{{x, z}});
            // Takes in every corner of the full grid, so the bounds hold for each level, whose
            // vertices are a subset of these.
            for (int i = 0, row = TerrainChunkCells + 1; i < row * row; ++i)
                chunk.bounds.Add(ground.Corner(x + i % row, z + i / row));
            if (landscape.water && chunk.bounds.min.y < landscape.water->level)
                chunk.water = BuildWater(ground.PointAt(x, z), chunk.bounds.Size().x, TerrainChunkCells / 2);
        }
    }

    for (int i = 0; landscape.water && i < 9; ++i) {
        // Nine squares of the map's size, three by three around the origin. Number 4 starts at
        // minus half the size, which is the map itself, and is skipped.
        const Vec2 corner = (Vec2(i % 3, i / 3) - 1.5f) * ground.Size();
        if (i != 4) _openSea.push_back(BuildWater(corner, ground.Size(), 5));
    }
}

void GroundChunks::MeasureErrors() {
    const int cells = _errors.Cells();
    // Goes from fine to coarse, since each point's error includes those of the finer points that
    // depend on it.
    for (int step = 1; step < TerrainChunkCells; step *= 2) {
        const int half = step / 2;
        const auto forEachPoint = [&](const auto& visit) {
            for (int z = 0; z * step <= cells; ++z) {
                for (int x = 0; x * step <= cells; ++x) visit(x, z, Point(x, z) * step);
            }
        };
        // The middles of the squares' edges first, since the middles of the squares depend on them.
        forEachPoint([&](int x, int z, Point point) {
            // One coordinate is odd, and the edge runs along that axis. Its children are the
            // middles of the four smaller squares that touch the point.
            if ((x + z) % 2 == 1)
                MeasureError(point, Point(x % 2, z % 2) * step,
                             {{half, half}, {-half, half}, {half, -half}, {-half, -half}});
        });
        forEachPoint([&](int x, int z, Point point) {
            if (x % 2 == 1 && z % 2 == 1) {
                // The diagonal must be the one that Build and Split will cut along, so it follows
                // the same chequerboard at every size.
                const Point diagonal(step, HeightField::SplitsFromLowCorner(x / 2, z / 2) ? step : -step);
                MeasureError(point, diagonal, {{step, 0}, {-step, 0}, {0, step}, {0, -step}});
            }
        });
    }
}

void GroundChunks::MeasureError(Point point, Point toEnd, std::initializer_list<Point> children) {
    // The error is how far the point lies from the straight line between the edge's ends, but at
    // least a share of the edge's length. An edge of 16 cells spaced 2 apart counts as 0.112, so
    // it is split at the finest level even on flat ground.
    const auto height = [&](Point p) { return _landscape.ground(p.x, p.y); };
    float error = std::max(std::abs(height(point) - (height(point + toEnd) + height(point - toEnd)) / 2),
                           2 * glm::length(Vec2(toEnd)) * _errors.Spacing() * ErrorPerMetre);
    for (const Point& offset : children) {
        // A child beyond the map is changed by the clamp and skipped. Taking the largest child
        // error ensures that a point is kept whenever one that depends on it is.
        const Point child = glm::clamp(point + offset, 0, _errors.Cells());
        if (child == point + offset) error = std::max(error, _errors(child.x, child.y));
    }
    const bool onSeam = point.x % TerrainChunkCells == 0 || point.y % TerrainChunkCells == 0;
    // Seam points are either kept at every level or dropped at every level. Neighbouring chunks
    // therefore share the same edge whatever their levels.
    _errors(point.x, point.y) = onSeam && error > Tolerances.front() ? 1e6f : error;
}

GroundChunks::Meshes GroundChunks::Build(Point corner, float tolerance) const {
    constexpr int Side = TerrainChunkCells;
    std::array corners{corner, corner + Point(0, Side), corner + Point(Side, Side), corner + Point(Side, 0)};
    // Turning the corners by one puts the other diagonal between corners 0 and 2 and keeps the
    // winding.
    if (!HeightField::SplitsFromLowCorner(corner.x / Side, corner.y / Side))
        std::ranges::rotate(corners, corners.begin() + 1);
    Meshes meshes;
    Split(meshes, corners[2], corners[0], corners[1], tolerance);
    Split(meshes, corners[0], corners[2], corners[3], tolerance);
    return meshes;
}

void GroundChunks::Split(Meshes& meshes, Point a, Point b, Point apex, float tolerance) const {
    const Point middle = (a + b) / 2;
    // An edge with no grid point in its middle ends the splitting: (0, 0) to (1, 1) halves to (0,
    // 0), which does not double back. Both triangles on an edge read the same middle and so decide
    // alike.
    if (middle * 2 == a + b && _errors(middle.x, middle.y) > tolerance) {
        Split(meshes, apex, a, middle, tolerance);
        Split(meshes, b, apex, middle, tolerance);
        return;
    }
    const HeightField& ground = _landscape.ground;
    AddTriangle(meshes, {ground.Corner(a.x, a.y), ground.Corner(b.x, b.y), ground.Corner(apex.x, apex.y)});
}

void GroundChunks::AddTriangle(Meshes& meshes, std::array<Vec3, 3> corners) const {
    const Landscape::Cliffs& cliffs = _landscape.cliffs;
    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const Vec3 center = (corners[0] + corners[1] + corners[2]) / 3.0f;
    const float chance = Hash(RoundToInt(center.x), RoundToInt(center.z), 0);
    const bool steep = normal.y < std::cos(cliffs.slope * DegToRad);
    // The chance shifts the borders between bands from triangle to triangle. Heights below zero
    // are made positive before the conversion to unsigned. This runs for level triangles too, so
    // there must be at least one color.
    const auto band = std::size_t(std::abs(center.y / cliffs.bandHeight + chance * 0.3f)) % cliffs.colors.size();

    Mesh& mesh = steep ? *meshes.steep : *meshes.level;
    for (const Vec3& corner : corners) {
        Vertex vertex{.position = corner};
        if (steep) {
            vertex.uv = Vec2(corner.x + corner.z, -corner.y) / cliffs.pictureSize;
            // Sampled a little toward the centre and one unit off the face, so facets that meet at
            // a corner can be lit differently.
            vertex.sun = ToByte(_sun.At(Lerp(corner, center, 0.3f) + normal, 2));
            vertex.SetNormal(normal);
            vertex.SetColor(Vec4(Vec3(cliffs.colors[band].ToVec4()) * (1 + 0.05f * chance), 1));
        } else {
            vertex.uv = OnGround(corner) / _errors.Size() + 0.5f;
            vertex.SetNormal(glm::normalize(Lerp(_landscape.ground.NormalAt(OnGround(corner)), normal, 0.75f)));
            // Facets show on slopes; on paved, level ground they would look like stains.
            vertex.SetColor(Vec4(0.5f + chance * std::min((1 - normal.y) * 6, 0.012f)));
        }
        // Corners are not shared between triangles, since each facet has its own normal and color.
        mesh.indices.push_back(mesh.Add(vertex));
    }
}

MeshPtr GroundChunks::BuildWater(Vec2 corner, float size, int cells) const {
    const Landscape::Water& water = *_landscape.water;
    auto mesh = std::make_shared<Mesh>();
    bool wet = false;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vec2 point = corner + Vec2(x, z) * (size / float(cells));
            const float depth = water.level - _landscape.ground.HeightAt(point);
            Vertex vertex{.position = {point.x, water.level, point.y}, .uv = point / WavePictureSize, .shine = 150};
            vertex.SetColor(Lerp(water.shallow, water.deep, depth / water.depth).ToVec4());
            mesh->Add(vertex);
            wet = wet || depth > 0;
        }
    }
    // Water smaller than the map is joined even if no vertex is wet, because a narrow pool can lie
    // between them. A square of open sea without a wet vertex keeps no triangles.
    if (wet || size < _errors.Size()) mesh->JoinGrid(cells + 1, cells + 1);
    return mesh;
}

void GroundChunks::Submit(DrawQueue& queue) {
    const auto addWater = [&](const MeshPtr& mesh) {
        if (mesh && queue.pass == DrawQueue::Pass::Color)
            queue.Add({.mesh = mesh, .material = {.picture = _landscape.water->picture, .scroll = WaveDrift}});
    };
    std::ranges::for_each(_openSea, addWater);

    for (Chunk& chunk : _chunks) {
        // Water is queued before the visibility test, so it does not depend on the chunk being
        // seen.
        addWater(chunk.water);
        if (!queue.Sees(chunk.bounds)) continue;
        const auto level =
            std::ranges::upper_bound(LevelStarts, queue.DetailDistance(chunk.bounds)) - LevelStarts.begin();
        auto& meshes = chunk.levels[level];
        if (!meshes) {
            meshes = Build(chunk.corner, Tolerances[level]);
            // The front faces are taken from finished meshes, so this has to follow Build.
            meshes->levelFront.emplace(meshes->level);
            meshes->steepFront.emplace(meshes->steep);
        }
        // These stay null outside the color pass.
        MeshPtr levelFaces, steepFaces;
        if (queue.pass == DrawQueue::Pass::Color) {
            const float margin = FacingMargin(chunk.bounds, queue.view.position);
            levelFaces = meshes->levelFront->Facing(queue.view.position, margin);
            steepFaces = meshes->steepFront->Facing(queue.view.position, margin);
        }
        queue.Add({.mesh = meshes->level, .ground = _textures, .stage = DrawStage::Ground, .faces = levelFaces});
        queue.Add({.mesh = meshes->steep, .material = {.picture = _landscape.cliffs.picture}, .faces = steepFaces});
    }
}

}  // namespace Engine
