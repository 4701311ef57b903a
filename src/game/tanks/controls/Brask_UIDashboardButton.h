#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// An on-screen button that works the player's tank or the camera. Disabled, it does nothing.
class Brask_UIDashboardButton : public Behaviour, public PointerHandler {
public:
    enum class ButtonType { Fire, Start, Headlights, ChangeCamera, ChangeAmmunation, ChangeDirection };

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnDisable() override { _pointerDown = false; }

    void OnPointerDown(const Finger&) override;
    void OnPointerUp(const Finger&) override { _pointerDown = false; }
    void OnPointerExit() override { _pointerDown = false; }
    void OnClick(const Finger&) override;

private:
    static void Act(ButtonType type);

    ButtonType _buttonType = ButtonType::Fire;
    /// Fires for as long as it is held, and ignores clicks.
    bool IsContinuousFire = false;
    bool _pointerDown = false;
};

}  // namespace Quorval
