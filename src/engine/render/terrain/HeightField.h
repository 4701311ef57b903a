#pragma once

#include "engine/render/model/Mesh.h"
#include "engine/render/terrain/ValueGrid.h"

namespace Engine {

/// The ground: a grid of heights whose cells are each two flat triangles.
class HeightField : public ValueGrid {
public:
    using ValueGrid::ValueGrid;

    /// The diagonals alternate like a chequerboard. True when this cell's runs from (x, z) to (x + 1, z + 1).
    static bool SplitsFromLowCorner(int x, int z) { return (x + z) % 2 == 0; }

    Vec3 Corner(int x, int z) const;
    /// Exactly on the triangles. Beyond the edge the ground goes on level.
    float HeightAt(Vec2 point) const;
    /// Evened out over the neighbouring cells.
    Vec3 NormalAt(Vec2 point) const;
    /// Degrees from level.
    float SlopeAt(Vec2 point) const;
    /// Every triangle, for physics and navigation.
    Mesh Triangles() const;
};

}  // namespace Engine
