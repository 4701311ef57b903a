#pragma once

#include <optional>

#include "engine/canvas/Group.h"
#include "engine/input/Finger.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/tanks/controls/MovementStick.h"

namespace Quorval {

class ITutorialService;

/// The movement joystick. It jumps to a finger that lands in its corner of the screen, and also answers W, A, S and D.
class JoystickPositionController : public DIBehaviour, public MovementStick {
public:
    void Describe(Fields& fields) override;

    /// Takes the base's present place for its home. Only the first call counts.
    void SaveOriginalPosition();

    /// The base, whose position is the joystick's centre.
    Ref<Group> joystickCanvasGroup;

    // Switches for the lessons.
    bool disableHideAlpha = false;
    bool disableMoveToOriginalPosition = false;
    bool disableInput = false;
    bool disableJoystickMoveOnFirstTouch = false;

private:
    void onAppInitialized() override;
    void OnStart() override { SaveOriginalPosition(); }
    void OnUpdate() override;
    void OnDisable() override;

    void OnFingerDown(const Finger& finger);
    Vec2 KeyDirection() const;
    void Rest();
    void Deflect(Vec2 offset);

    Inject<ITutorialService> _tutorialService{this};

    Ref<Object> stick;
    /// The touch area reaches from the screen's bottom left corner to here.
    Ref<Object> topRightCorner;
    float hideAlpha = 0.3f;
    float changeStateSpeed = 2;
    float returnToOriginalSpeed = 10;
    /// The stick's travel at full input.
    float range = 35;
    float deadZoneHorizontal = 0.1f;
    float deadZoneVerticalTop = 0.2f;
    float deadZoneVerticalBottom = 0.4f;

    std::optional<int> _finger;
    std::optional<Vec3> _originalPosition;
};

}  // namespace Quorval
