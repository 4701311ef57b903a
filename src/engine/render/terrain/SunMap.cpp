/*
 * Bakes the shadows of a landscape into two grids in the constructor; after that, lookups just
 * read them. Project slides triangles along the sun's rays onto a flat grid and keeps the greatest
 * height on each ray, and At calls a point lit when nothing on its ray is clearly higher. The
 * second grid is projected straight down, from props alone, and is then scaled to 0..1 and blurred
 * to darken the ground around them.
 */
#include "engine/render/terrain/SunMap.h"

namespace Engine {

namespace {

// Lower than any real height, so the first triangle replaces it and a ray that meets nothing
// counts as open.
constexpr float Nothing = -1e6f;
constexpr float RaySpacing = 0.36f;
constexpr float CrowdingSpacing = 1.0f;
constexpr float SmallestCaster = 0.9f;
// A surface is itself in the grid, so without this slack it would shade itself.
constexpr float SelfShadowGap = 0.35f;

/// Raises `grid` to the heights of the mesh's triangles, seen along `slant`.
void Project(ValueGrid& grid, const Mesh& mesh, const Mat4& matrix, Vec2 slant) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        const Vec4 world = matrix * Vec4(vertex.position, 1);
        // Follows the ray down to height 0: with a slant of (1, 0), a vertex 3 m up at x = 5 lands
        // at x = 2. At must do the same to find the same ray.
        points.emplace_back(grid.ToCells(Vec2(world.x, world.z) - slant * world.y), world.y);
    }

    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = points[mesh.indices[i]], b = points[mesh.indices[i + 1]], c = points[mesh.indices[i + 2]];
        const Vec3 ab = b - a, ac = c - a;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // The limit also drops triangles seen edge on, as `area` is a divisor below.
        if (area > -1e-4f) continue;  // Faces away.
        const glm::ivec2 low(glm::ceil(glm::min(a, glm::min(b, c)))), high(glm::max(a, glm::max(b, c)));
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) {
                const float dx = float(x) - a.x, dz = float(z) - a.y;
                const float u = (dx * ac.y - dz * ac.x) / area, v = (ab.x * dz - ab.y * dx) / area;
                // Inside the triangle both weights and their sum lie in 0..1. The maximum keeps
                // what is nearest to the sun, whatever the order of the meshes.
                if (u >= 0 && v >= 0 && u + v <= 1) grid(x, z) = std::max(grid(x, z), a.z + u * ab.z + v * ac.z);
            }
        }
    }
}

void Blur(ValueGrid& grid) {
    const int last = grid.Cells();
    for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(2, 0), glm::ivec2(0, 2)}) {
        // Each pass reads from a copy, or values already averaged would smear along the row.
        const ValueGrid source = grid;
        for (int z = step.y; z <= last - step.y; ++z) {
            for (int x = step.x; x <= last - step.x; ++x)
                grid(x, z) = (source(x - step.x, z - step.y) + source(x, z) + source(x + step.x, z + step.y)) / 3;
        }
    }
}

// The cap bounds memory and time at the cost of detail: a side of 1150 m at 0.36 m would need 3195
// cells, so it gets 2048 of about 0.56 m.
ValueGrid EmptyGrid(float size, float spacing) {
    return {size, std::min(CeilToInt(size / spacing), 2048), Nothing};
}

}  // namespace

// The lower limit on `toSun.y` keeps the slant finite when the sun is at the horizon. The height
// grid is wider than the ground because slanted rays land beyond its edge.
SunMap::SunMap(const Landscape& landscape, Vec3 toSun)
    : _slant(Vec2(toSun.x, toSun.z) / std::max(toSun.y, 0.1f)),
      _heights(EmptyGrid(landscape.ground.Size() * 1.15f, RaySpacing)),
      _crowding(EmptyGrid(landscape.ground.Size(), CrowdingSpacing)) {
    Project(_heights, landscape.ground.Triangles(), Mat4(1), _slant);
    for (const auto& prop : landscape.props) {
        if (prop.model->GetBounds().Transformed(prop.matrix).Size().y < SmallestCaster) continue;
        for (const Surface& surface : prop.model->Surfaces(2)) {
            if (surface.material.blend != Blend::Opaque) continue;
            Project(_heights, *surface.mesh, prop.matrix, _slant);
            Project(_crowding, *surface.mesh, prop.matrix, {0, 0});
        }
    }
    _crowding.ForEach([&](Vec2 point, float& value) {
        // Turns a height above sea level into one above the ground, so a prop reaching 1 m up
        // gives 0.5 and one of 2 m or more gives 1. Points without a prop clamp to 0.
        if (value > Nothing) value -= landscape.ground.Sample(point);
        value = Clamp01(value / 2);
    });
    Blur(_crowding);
}

float SunMap::At(Vec3 point, float blur) const {
    const Vec2 ray = Vec2(point.x, point.z) - _slant * point.y;
    // Four samples of a quarter each, so the result goes in steps of 0.25. The allowance grows
    // with `blur` because samples farther out on a slope may lie higher than the point itself.
    float open = 0;
    for (const Vec2& offset : {Vec2(-0.5f, -0.2f), Vec2(0.2f, -0.5f), Vec2(0.5f, 0.2f), Vec2(-0.2f, 0.5f)})
        open += _heights.Nearest(ray + offset * blur) < point.y + SelfShadowGap + blur * 0.5f ? 0.25f : 0;
    return open;
}

}  // namespace Engine
