/*
 * Spreads the child marks evenly over 360 degrees in child order, the first at heading 0, and
 * slides them along the strip as the camera turns.
 */
#include "game/ui/battle/hud/map/CompassWidget.h"

#include "engine/canvas/Group.h"
#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<CompassWidget> registered;
}

void CompassWidget::Describe(Fields& fields) {
    fields.Required("marks", marks);
    fields.Optional("unitsPerDegree", unitsPerDegree);
}

void CompassWidget::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float heading = camera->Self().Euler().y;
    const float reach = marks->Size().x / 2;
    const int count = marks->Self().ChildCount();
    for (int i = 0; i < count; ++i) {
        Object& mark = marks->Self().Child(i);
        // Of 8 marks, the third stands at 90 degrees, so at heading 80 it lies 10 degrees right of
        // the centre.
        const float x = DeltaAngle(heading, 360.f * static_cast<float>(i) / static_cast<float>(count)) * unitsPerDegree;
        mark.SetLocalPosition({x, 0, 0});
        // Full up to half the reach, then fading to 0 at the edge: with a reach of 200, a mark at
        // 150 has alpha 0.5.
        mark.Require<Group>().alpha = InverseLerp(reach, reach / 2, std::abs(x));
    }
}

}  // namespace Quorval
