/*
 * Cuts children to a rectangle with optional round corners, and puts the pointer to the same
 * shape. Drawing approximates each corner with short straight edges, while the pointer test
 * measures the exact distance. Both take the radius from RadiusIn, so they agree on size.
 */
#include "engine/canvas/Mask.h"

#include "engine/canvas/paint/Painter.h"
#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Mask> maskType;

void Mask::Describe(Fields& fields) {
    fields.Optional("radius", radius);
}

void Mask::ClipChildren(Painter& painter, const Rect& rect) {
    if (rect.Empty()) painter.state.tint.a = 0;
    const float round = RadiusIn(rect);
    if (round <= 0) return painter.ClipInside(Corners(rect));
    // A radius of 16 gives 4 steps of 22.5 degrees for each corner.
    const int steps = CeilToInt(std::sqrt(round));
    std::vector<Vec2> outline;
    float angle = Pi;
    // Starting at Pi fits the corner at rect.min, so Corners must begin there and go on by way of
    // (max.x, min.y).
    for (const Vec2& centre : Corners({rect.min + round, rect.max - round})) {
        for (int step = 0; step <= steps; ++step) {
            const float turned = angle + Pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 point = centre + Vec2(std::cos(turned), std::sin(turned)) * round;
            const auto isThere = [&](Vec2 other) { return glm::distance(point, other) < 0.5f; };
            // In a full circle neighbouring arcs share their end points, and the last meets the
            // first.
            if (outline.empty() || !(isThere(outline.back()) || isThere(outline.front()))) outline.push_back(point);
        }
        angle += Pi / 2;
    }
    painter.ClipInside(outline);
}

bool Mask::Admits(Vec2 point, const Rect& rect) const {
    // With radius 20, (2, 2) in a square from 0 to 100 is about 25 from (20, 20) and so outside.
    const float round = RadiusIn(rect);
    return glm::distance(point, glm::clamp(point, rect.min + round, rect.max - round)) <= round;
}

}  // namespace Engine
