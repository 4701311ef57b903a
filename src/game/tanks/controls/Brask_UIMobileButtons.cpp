/*
 * Gathers stick, keys and aiming drag into one record for whoever asks, and keeps track of the
 * tanks they apply to. Tanks enter the list through the spawn signal, which is heard only while
 * the hub is enabled; the current tank is instead read from the camera on every call. Shortcuts
 * are polled each frame and go straight to the gun or camera.
 */
#include "game/tanks/controls/Brask_UIMobileButtons.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/PlayerPathTankController.h"
#include "game/tanks/controls/Brask_UIDragController.h"
#include "game/tanks/settings/Brask_Settings.h"
#include "game/tanks/turret/PathTankGunController.h"

namespace Quorval {
namespace {

const Registered<Brask_UIMobileButtons> registered;

Ref<Brask_UIMobileButtons> instance;

bool IsMobile() {
    return Brask_Settings::Instance()->controllerType == Brask_Settings::ControllerType::Mobile;
}

}  // namespace

Brask_UIMobileButtons* Brask_UIMobileButtons::Instance() {
    return instance.Get();
}

void Brask_UIMobileButtons::Describe(Fields& fields) {
    fields.Required("mainCamera", mainCamera);
    fields.Optional("aimingDrag", aimingDrag);
}

void Brask_UIMobileButtons::OnEnable() {
    instance = this;
    Brask_TankController::OnBraskSpawned().Connect(*this, &Brask_UIMobileButtons::OnBraskSpawned);
}

void Brask_UIMobileButtons::OnDisable() {
    Brask_TankController::OnBraskSpawned().Disconnect(*this);
}

void Brask_UIMobileButtons::Attach(Object& mobileControllers, Ref<MovementStick> joystick) {
    // This only hides: with the Mobile type the object keeps the state it had. The stick is stored
    // either way, because its closed directions also bind the keys.
    if (!IsMobile()) mobileControllers.SetActive(false);
    joystickPositionController = joystick;
}

void Brask_UIMobileButtons::OnBraskSpawned(Brask_TankController& tank) {
    if (!tank.IsMine() || !tank.Self().Get<PlayerPathTankController>()) return;
    // Clears out destroyed tanks and any earlier entry for this one. Listed twice, a tank would
    // have its headlights toggled twice by one press, and nothing would change.
    std::erase_if(tankControllers, [&](const auto& known) { return !known || known == &tank; });
    tankControllers.push_back(tank);
}

std::vector<Brask_TankController*> Brask_UIMobileButtons::TankControllers() const {
    std::vector<Brask_TankController*> tanks;
    for (const auto& tank : tankControllers) {
        // Tanks destroyed since the last spawn are still listed, so they are skipped here.
        if (tank) tanks.push_back(tank.Get());
    }
    return tanks;
}

PathTankController* Brask_UIMobileButtons::CurrenTankController() const {
    return mainCamera->currentTank ? mainCamera->currentTank->Get<PathTankController>() : nullptr;
}

PathTankGunController* Brask_UIMobileButtons::TankGunController() const {
    return mainCamera->currentTank ? mainCamera->currentTank->Get<PathTankGunController>() : nullptr;
}

Brask_UIMobileButtons::MobileInput Brask_UIMobileButtons::GetValues() const {
    MobileInput values;
    const MovementStick* stick = joystickPositionController.Get();
    if (stick) values = {stick->verticalInput, stick->horizontalInput};

    const auto held = [&](Key key, bool MovementStick::*disabled) {
        // Without a stick no direction can be closed, and the keys count in full.
        return Use<Input>().IsHeld(key) && !(stick && stick->*disabled);
    };
    // Keys overwrite the stick, and the later line wins: S and W together give 1, as do A and D.
    if (held(Key::S, &MovementStick::disableBackward)) values.controllingVertical = -1;
    if (held(Key::W, &MovementStick::disableForward)) values.controllingVertical = 1;
    if (held(Key::A, &MovementStick::disableLeft)) values.controllingHorizontal = -1;
    if (held(Key::D, &MovementStick::disableRight)) values.controllingHorizontal = 1;

    if (aimingDrag) {
        // The zoom state picks which of the two camera sensitivities applies.
        values.aimingVertical = aimingDrag->GetVerticalMovement(mainCamera->ZoomState());
        values.aimingHorizontal = aimingDrag->GetHorizontalMovement(mainCamera->ZoomState());
    }
    return values;
}

void Brask_UIMobileButtons::OnUpdate() {
    if (mainCamera->currentTank && IsMobile()) KeyboardInput();
}

void Brask_UIMobileButtons::KeyboardInput() {
    const Input& input = Use<Input>();
    // A click can come and go within one frame.
    const bool firing = input.IsHeld(Key::MouseMiddle) || input.WasPressed(Key::MouseMiddle);
    if (PathTankGunController* gun = TankGunController(); gun && firing && !disableFireKey) gun->Fire();
    if (input.WasPressed(Key::Z) && !disableZoomKey) mainCamera->ChangeCamera();
}

}  // namespace Quorval
