/*
 * Adds one-finger drags to a wanted pitch and heading, starting from the angles set in the scene,
 * and eases the object towards them in each update.
 */
#include "game/ui/lobby/scene/OrbitControl.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Quorval {

namespace {
const Registered<OrbitControl> registered;
}

void OrbitControl::Describe(Fields& fields) {
    fields.Optional("degreesPerUnit", degreesPerUnit);
    fields.Optional("pitchRange", pitchRange);
    fields.Optional("smoothing", smoothing);
}

void OrbitControl::OnCreate() {
    _wanted = _shown = Vec2(Self().LocalEuler());
}

void OrbitControl::OnUpdate() {
    // Two fingers are a pinch.
    if (const auto fingers = Use<Input>().FreeFingers(); fingers.size() == 1) {
        // A drag of 40 units sideways turns the heading by 10 degrees. Only pitch is clamped;
        // heading may run past 360, so easing never swings back the long way.
        _wanted += Vec2(-fingers[0].delta.y, fingers[0].delta.x) * degreesPerUnit;
        _wanted.x = Clamp(_wanted.x, pitchRange.x, pitchRange.y);
    }
    _shown = Lerp(_shown, _wanted, FrameShare(smoothing, Clock::Delta()));
    Self().SetLocalEuler(Vec3(_shown, 0));
}

}  // namespace Quorval
