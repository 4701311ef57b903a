#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace Engine {

/// A closed flat shape that does not cross itself, in either direction.
using Polygon = std::vector<Vec2>;

/// Positive when the corners run anticlockwise.
float SignedArea(const Polygon& polygon);
/// Moves every edge inwards by `distance`. Corners that lie on each other are allowed and stay together.
Polygon Inset(const Polygon& polygon, float distance);
/// Replaces each corner by a curve of `steps` edges that starts `reach` before it.
Polygon RoundCorners(const Polygon& polygon, float reach, int steps);
/// Corner numbers of triangles that fill the polygon, wound as it is.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);
bool Contains(const Polygon& polygon, Vec2 point);

}  // namespace Engine
