/*
 * Fills a polyline with the points of a closed circle, replacing those it held.
 */
#include "game/ui/battle/hud/map/MiniMapCircle.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<MiniMapCircle> registered;
}

void MiniMapCircle::Describe(Fields& fields) {
    fields.Required("lineRenderer", lineRenderer);
}

void MiniMapCircle::DrawCircle(float size, int steps) {
    std::vector<Vec2>& points = lineRenderer->points;
    points.clear();
    for (int i = 0; i <= steps; ++i) {
        // The remainder brings the last of the steps + 1 points back to angle 0, so the ends meet
        // exactly.
        const float angle = 2 * Pi * static_cast<float>(i % steps) / static_cast<float>(steps);
        points.emplace_back(size * std::sin(angle), size * std::cos(angle));
    }
}

}  // namespace Quorval
