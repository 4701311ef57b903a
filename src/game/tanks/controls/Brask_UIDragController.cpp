#include "game/tanks/controls/Brask_UIDragController.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/data/services/IGameOptionsService.h"
#include "game/tanks/settings/Brask_Settings.h"

namespace Quorval {
namespace {

const Registered<Brask_UIDragController> registered;

constexpr float TunedFrameRate = 30;
/// How much of the way to the finger's speed is made up in a frame at that rate. A finger that comes to rest after a
/// drag lets the view slow down smoothly rather than stop dead.
constexpr float Response = 0.1f;
constexpr float BaseGain = 0.002f;
const Vec2 SpeedForUnitGain{6000, 4000};
constexpr float TopSpeed = 3;
/// A mouse held to aim moves the view in proportion, as far for each unit whether slowly or fast, at what the drag
/// gives a steady finger: one of some 10 units in a thirtieth of a second.
const Vec2 MouseGain = BaseGain + 10.0f / SpeedForUnitGain;

}  // namespace

bool Brask_UIDragController::fingerPress() {
    return Use<Input>().FreeFingers().size() == 1;
}

void Brask_UIDragController::OnUpdate() {
    accelerationMovement = Vec2{0};
    const float seconds = Clock::UnscaledDelta();
    if (!fingerPress() || seconds <= 0) {
        swipePending = true;
        return;
    }
    const Finger finger = Use<Input>().FreeFingers().front();
    const Vec2 moved = finger.delta;
    if (finger.captured) {
        // Unlike a finger, it neither jumps as it goes down nor shakes as it rests: unsmoothed, it turns the view by
        // what it moved and stops when it stops, even in a drag of a frame or two.
        swipePending = false;
        Movement = moved / (seconds * TunedFrameRate);
        accelerationMovement = Movement * MouseGain;
        return;
    }
    if (swipePending) {
        swipePending = moved == Vec2{0};
        Movement = Vec2{0};
        return;
    }
    Movement = Lerp(Movement, moved / (seconds * TunedFrameRate), FrameShare(Response, seconds));
    accelerationMovement = Movement * (glm::abs(Movement) / SpeedForUnitGain + BaseGain);
}

float Brask_UIDragController::Speed(float acceleration, bool zoomed) const {
    if (acceleration == 0) return 0;
    const auto settings = Brask_Settings::Instance();
    const float sensitivity = zoomed ? settings->BattleCameraSensitivityZoom : settings->BattleCameraSensitivityNormal;
    return Clamp(sensitivity * _gameOptionsService->Sensetivity() * acceleration, -TopSpeed, TopSpeed);
}

}  // namespace Quorval
