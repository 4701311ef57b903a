/*
 * Turns presses on an on-screen button into actions on the tank or camera, which it looks up
 * through the controls hub at that moment. A continuous-fire button works by press and hold and
 * fires whatever its type says; any other acts once for each click.
 */
#include "game/tanks/controls/Brask_UIDashboardButton.h"

#include "engine/scene/Fields.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/controls/Brask_UIMobileButtons.h"
#include "game/tanks/turret/PathTankGunController.h"

namespace Quorval {
namespace {

const Registered<Brask_UIDashboardButton> registered;

// Guards the engine and ammunition buttons; the headlights switch without asking this.
bool Obeys(const Brask_TankController& tank) {
    return tank.canControl && !tank.externalController;
}

}  // namespace

void Brask_UIDashboardButton::Describe(Fields& fields) {
    fields.Required("_buttonType", _buttonType);
    fields.Optional("IsContinuousFire", IsContinuousFire);
}

void Brask_UIDashboardButton::OnPointerDown(const Finger&) {
    _pointerDown = IsContinuousFire && IsRunning();
    // At once, since a tap may be over before the next update.
    if (_pointerDown) Act(ButtonType::Fire);
}

void Brask_UIDashboardButton::OnUpdate() {
    if (_pointerDown) Act(ButtonType::Fire);
}

void Brask_UIDashboardButton::OnClick(const Finger&) {
    if (!IsContinuousFire && IsRunning()) Act(_buttonType);
}

// Fire and ChangeDirection reach only the tank that the camera follows, and do nothing without
// one. Start, Headlights and ChangeAmmunation go through the local player's whole list.
void Brask_UIDashboardButton::Act(ButtonType type) {
    const Brask_UIMobileButtons* hub = Brask_UIMobileButtons::Instance();
    if (!hub) return;
    switch (type) {
        case ButtonType::Fire:
            if (PathTankGunController* gun = hub->TankGunController()) gun->Fire();
            break;
        case ButtonType::Start:
            for (Brask_TankController* tank : hub->TankControllers()) {
                // Each engine flips from its own state, so one running and one stopped tank trade
                // states.
                if (Obeys(*tank)) tank->SetEngine(!tank->engineRunning);
            }
            break;
        case ButtonType::Headlights:
            for (Brask_TankController* tank : hub->TankControllers()) tank->headLightsOn = !tank->headLightsOn;
            break;
        case ButtonType::ChangeCamera: hub->MainCamera().ChangeCamera(); break;
        case ButtonType::ChangeAmmunation:
            for (Brask_TankController* tank : hub->TankControllers()) {
                if (Obeys(*tank)) tank->Self().Require<Brask_TankGunController>().ChangeAmmunation();
            }
            break;
        case ButtonType::ChangeDirection:
            if (PathTankController* tank = hub->CurrenTankController()) tank->ChangeDirection();
            break;
    }
}

}  // namespace Quorval
