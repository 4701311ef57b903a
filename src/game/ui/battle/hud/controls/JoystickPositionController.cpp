/*
 * Turns one finger or the keys into horizontal and vertical input between -1 and 1. A finger that
 * lands in the touch area is claimed by its index and looked up again on each update until it
 * lifts; while it is found, it goes before the keys. Every update ends either in Rest, which
 * clears the input and eases the base home, or in Deflect, which moves the stick and sets the
 * input. The home place must be saved before the first Rest, which OnStart sees to.
 */
#include "game/ui/battle/hud/controls/JoystickPositionController.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {

namespace {
const Registered<JoystickPositionController> registered;
}

void JoystickPositionController::Describe(Fields& fields) {
    fields.Required("joystickCanvasGroup", joystickCanvasGroup);
    fields.Required("stick", stick);
    fields.Required("topRightCorner", topRightCorner);
    fields.Optional("hideAlpha", hideAlpha);
    fields.Optional("changeStateSpeed", changeStateSpeed);
    fields.Optional("returnToOriginalSpeed", returnToOriginalSpeed);
    fields.Optional("range", range);
    fields.Optional("deadZoneHorizontal", deadZoneHorizontal);
    fields.Optional("deadZoneVerticalTop", deadZoneVerticalTop);
    fields.Optional("deadZoneVerticalBottom", deadZoneVerticalBottom);
}

void JoystickPositionController::onAppInitialized() {
    Use<Input>().fingerDown.Connect(*this, &JoystickPositionController::OnFingerDown);
    // Other fingers may lift without letting go of the joystick.
    Use<Input>().fingerUp.Connect(*this, [this](const Finger& finger) {
        if (_finger == finger.index) _finger.reset();
    });
}

void JoystickPositionController::SaveOriginalPosition() {
    // A later call could find the base under a finger, and that place must not become its home.
    if (!_originalPosition) _originalPosition = joystickCanvasGroup->Self().LocalPosition();
}

void JoystickPositionController::OnDisable() {
    // Without this the last deflection would stay in the input while updates are stopped.
    _finger.reset();
    horizontalInput = verticalInput = 0;
}

void JoystickPositionController::OnFingerDown(const Finger& finger) {
    const Vec3 corner = topRightCorner->Position();
    // While one finger is held a second is turned away, so it can't pull the base from under the
    // first.
    if (!IsRunning() || _finger || finger.position.x > corner.x || finger.position.y > corner.y) return;
    _finger = finger.index;
    // With the base centred on the finger, the offset starts at zero. When the switch keeps the
    // base in place, a touch off its centre deflects the stick at once.
    if (!disableJoystickMoveOnFirstTouch) joystickCanvasGroup->Self().SetPosition({finger.position, 0});
}

void JoystickPositionController::OnUpdate() {
    const std::optional<Finger> finger = _finger ? Use<Input>().FindFinger(*_finger) : std::nullopt;
    float& alpha = joystickCanvasGroup->alpha;
    alpha = MoveTowards(alpha, finger || disableHideAlpha ? 1 : hideAlpha, changeStateSpeed * Clock::Delta());

    const Vec2 keys = KeyDirection();
    // Comes after the fade, which therefore goes on while input is switched off.
    if (disableInput || (!finger && keys == Vec2{0})) return Rest();
    // Keys count as full travel. W and D together overshoot the range, and Deflect cuts them back
    // to about 0.71 on each axis.
    Deflect(finger ? Vec2{joystickCanvasGroup->Self().PointToLocal({finger->position, 0})} : keys * range);
    _tutorialService->IsJoystickMoved = true;
}

Vec2 JoystickPositionController::KeyDirection() const {
    const auto axis = [](Key positive, bool positiveOff, Key negative, bool negativeOff) {
        // The positive key wins when both are held: D with A gives 1, but -1 if right is disabled.
        if (Use<Input>().IsHeld(positive) && !positiveOff) return 1.f;
        return Use<Input>().IsHeld(negative) && !negativeOff ? -1.f : 0.f;
    };
    return {axis(Key::D, disableRight, Key::A, disableLeft), axis(Key::W, disableForward, Key::S, disableBackward)};
}

void JoystickPositionController::Rest() {
    horizontalInput = verticalInput = 0;
    stick->SetLocalPosition(Vec3{0});
    if (disableMoveToOriginalPosition) return;
    Object& base = joystickCanvasGroup->Self();
    // Covers a share of the way that remains: at speed 10, a frame of 0.02 seconds covers a fifth
    // of it.
    base.SetLocalPosition(Lerp(base.LocalPosition(), *_originalPosition, returnToOriginalSpeed * Clock::Delta()));
}

void JoystickPositionController::Deflect(Vec2 offset) {
    const Vec3 travel = ClampLength({offset, 0}, range);
    // The stick follows the finger even in a disabled direction or a dead zone; just the input is
    // held at 0.
    stick->SetLocalPosition(travel);
    const Vec3 input = travel / range;
    // Dead zones are shares of the range, so 0.1 of 35 is 3.5 units. Past the edge the input is
    // passed on as it is, not stretched to start from 0.
    const bool sideways = std::abs(input.x) > deadZoneHorizontal && !(input.x < 0 ? disableLeft : disableRight);
    const bool forward = input.y > deadZoneVerticalTop && !disableForward;
    // With the default zones, 0.3 upwards counts as forward but 0.3 downwards gives nothing.
    const bool backward = input.y < -deadZoneVerticalBottom && !disableBackward;
    horizontalInput = sideways ? input.x : 0;
    verticalInput = forward || backward ? input.y : 0;
}

}  // namespace Quorval
