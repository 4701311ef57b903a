/*
 * Answers questions about the ground's height, normal and slope, and turns the grid into a mesh.
 * HeightAt and Triangles follow the same chequerboard of diagonals, so they agree on the surface.
 */
#include "engine/render/terrain/HeightField.h"

namespace Engine {

Vec3 HeightField::Corner(int x, int z) const {
    const Vec2 point = PointAt(x, z);
    return {point.x, (*this)(x, z), point.y};
}

float HeightField::HeightAt(Vec2 point) const {
    const Vec2 at = ToCells(point);
    const int x = int(at.x), z = int(at.y);
    // Cells with the other diagonal are mirrored in x, so one formula serves both. With heights 0,
    // 4 and 6 at (0, 0), (1, 0) and (1, 1), the point (0.75, 0.25) gets 3.5.
    const bool mirrored = !SplitsFromLowCorner(x, z);
    const float u = mirrored ? float(x + 1) - at.x : at.x - float(x);
    const float v = at.y - float(z);
    const auto height = [&](int across, int up) { return (*this)(mirrored ? x + 1 - across : x + across, z + up); };
    const float side = u > v ? height(1, 0) : height(0, 1);
    return height(0, 0) + (side - height(0, 0)) * std::max(u, v) + (height(1, 1) - side) * std::min(u, v);
}

Vec3 HeightField::NormalAt(Vec2 point) const {
    const float reach = Spacing() * 0.6f;
    const auto fall = [&](Vec2 step) { return Sample(point - step) - Sample(point + step); };
    return glm::normalize(Vec3(fall({reach, 0}), 2 * reach, fall({0, reach})));
}

float HeightField::SlopeAt(Vec2 point) const {
    // Rounding can lift y just above 1, where acos has no result.
    return std::acos(std::min(NormalAt(point).y, 1.0f)) * RadToDeg;
}

Mesh HeightField::Triangles() const {
    Mesh mesh;
    const int row = Cells() + 1;
    for (int z = 0; z < row; ++z) {
        for (int x = 0; x < row; ++x) mesh.Add({.position = Corner(x, z)});
    }
    for (int z = 0; z < Cells(); ++z) {
        for (int x = 0; x < Cells(); ++x) {
            const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            const bool low = SplitsFromLowCorner(x, z);
            mesh.AddTriangle(a, c, low ? d : b);
            mesh.AddTriangle(low ? a : c, d, b);
        }
    }
    return mesh;
}

}  // namespace Engine
