/*
 * Keeps a wanted distance, changed by pinches, and eases the camera's local z towards its negative
 * in each update, leaving x and y alone.
 */
#include "game/ui/lobby/scene/ZoomControl.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Quorval {

namespace {
const Registered<ZoomControl> registered;
}

void ZoomControl::Describe(Fields& fields) {
    fields.Optional("distanceRange", distanceRange);
    fields.Optional("smoothing", smoothing);
}

void ZoomControl::OnCreate() {
    _wanted = -Self().LocalPosition().z;
}

void ZoomControl::OnUpdate() {
    const Input& input = Use<Input>();
    if (const float pinch = input.Pinch(); pinch != 1) {
        // Over a list the wheel scrolls instead.
        const bool overWidget = input.Hover() && Use<CanvasSystem>().HitTest(*input.Hover());
        // Dividing makes spreading the fingers move closer: at distance 15 a pinch of 1.25 gives
        // 12, while 2 would give 7.5 and is held at 10.
        if (!overWidget) _wanted = Clamp(_wanted / pinch, distanceRange.x, distanceRange.y);
    }
    Vec3 position = Self().LocalPosition();
    position.z = Lerp(position.z, -_wanted, FrameShare(smoothing, Clock::Delta()));
    Self().SetLocalPosition(position);
}

}  // namespace Quorval
