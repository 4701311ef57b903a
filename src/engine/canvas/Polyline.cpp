/*
 * Draws a line as three strips of quads side by side: a fading fringe, a solid core and another
 * fringe. Mitre gives the direction and length from each point to the edge, and Draw scales it for
 * the four edges of the strips. Neighbouring segments compute the same corners at a shared point,
 * so they join without a gap.
 */
#include "engine/canvas/Polyline.h"

#include "engine/canvas/paint/Painter.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// From the point to the line's left edge, for half a width of 1. Sharp corners are blunted.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after) {
    const Vec2 in = Normalized(point - before);
    const Vec2 out = Normalized(after - point);
    const Vec2 along = Normalized(in + out);
    // A right angle gives a dot of 0.71 and a length of 1.41; the 0.5 caps it at 2. At an open end
    // one direction has no length, and the other dot sets the scale.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f});
}

}  // namespace

const Registered<Polyline> polylineType;

void Polyline::Describe(Fields& fields) {
    fields.Optional("points", points);
    fields.Optional("width", width);
    fields.Optional("closed", closed);
    fields.Optional("color", color);
}

void Polyline::Draw(Painter& painter, const Rect&) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    const auto at = [&](int i) {
        // A closed line wraps, so -1 is the last point; an open one repeats its end point.
        return points[static_cast<std::size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    // A solid core between two fringes that fade over one pixel.
    const float core = std::max(width - painter.PixelSize(), 0.0f) / 2;
    // Width 2 with pixels of 1 gives -1.5, -0.5, 0.5 and 1.5, which centres each fringe on the
    // true edge.
    const std::array offsets{-core - painter.PixelSize(), -core, core, core + painter.PixelSize()};
    const std::array colors{color.WithAlpha(0), color, color, color.WithAlpha(0)};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const auto vertex = [&](int point, std::size_t side) {
            return DrawVertex{
                at(point) + Mitre(at(point - 1), at(point), at(point + 1)) * offsets[side], {}, colors[side]};
        };
        for (std::size_t side = 0; side < 3; ++side) {
            painter.Fill(
                std::array{vertex(i, side), vertex(i + 1, side), vertex(i + 1, side + 1), vertex(i, side + 1)});
        }
    }
}

}  // namespace Engine
