/*
 * Turns an aim, either a target's place or the axes of a stick, into a steering and an elevating
 * demand, and spends these on the turret and the barrel. `Inputs` chooses the source by controller
 * type and camera mode. `UpdateTowerRotation` then turns the turret by elapsed time, while
 * `OnPhysicsStep` pitches the barrel once a physics step. The demands stay as they were last set,
 * so one that is not renewed goes on acting.
 */
#include "game/tanks/turret/Brask_TankGunController.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/Brask_TankController.h"
#include "game/tanks/controls/Brask_UIMobileButtons.h"
#include "game/tanks/settings/Brask_Ammunation.h"
#include "game/tanks/settings/Brask_Settings.h"

namespace Quorval {
namespace {

const Registered<Brask_GunCamera> registered;

/// A demand of 1 / this already turns the turret at full speed.
constexpr float SteerGain = 80;
constexpr float PitchPerStep = 12;
/// The cosine of the angle off the barrel beyond which a target's height is ignored, as the turret swings round.
constexpr float ElevationCone = 0.35f;

Vec3 DirectionFrom(const Object& from, const Object& to) {
    // In the first object's own frame: x is how far the second lies to its right, y above it and z
    // ahead, each from -1 to 1.
    return Normalized(from.DirectionToLocal(to.Position() - from.Position()));
}

}  // namespace

void Brask_TankGunController::Describe(Fields& fields) {
    fields.Required("mainGun", mainGun);
    fields.Optional("barrel", barrel);
    fields.Optional("barrelOut", barrelOut);
    fields.Optional("minimumElevationLimit", minimumElevationLimit);
    fields.Optional("maximumElevationLimit", maximumElevationLimit);
    fields.Optional("horizontalSensitivity", horizontalSensitivity);
    fields.Optional("verticalSensitivity", verticalSensitivity);
}

void Brask_TankGunController::onAppInitialized() {
    BraskSettings = Brask_Settings::Instance();
    tank = Self().Require<Brask_TankController>();
}

bool Brask_TankGunController::CanAim() const {
    return canControl && tank->canControl && mainGun && barrel;
}

void Brask_TankGunController::ChangeAmmunation() {
    // Wraps after the last entry: with three, 2 becomes 3 and then 0.
    if (++selectedAmmunation >= std::ssize(Brask_Ammunation::Instance()->ammunations)) selectedAmmunation = 0;
}

void Brask_TankGunController::Inputs() {
    const bool firstPerson = tankCamera && tankCamera->cameraMode == Brask_MainCamera::CameraMode::FPS;
    aimType = firstPerson ? AimType::Direct : AimType::Orbit;
    const Brask_Settings& settings = *BraskSettings;

    if (settings.controllerType == Brask_Settings::ControllerType::Mobile) {
        if (aimType == AimType::Orbit) return AimAtTarget(true);
        if (Brask_UIMobileButtons* hub = Brask_UIMobileButtons::Instance()) {
            AimDirectly({hub->GetValues().aimingHorizontal, hub->GetValues().aimingVertical}, 100);
        }
    } else if (settings.controllerType == Brask_Settings::ControllerType::Keyboard) {
        if (aimType == AimType::Orbit) {
            AimAtTarget(false);
        } else {
            AimDirectly({settings.ReadAxis(settings.mainGunXInput), settings.ReadAxis(settings.mainGunYInput)}, 10);
        }
        if (!tankCamera) return;  // The keys are not for bots.
        if (Use<Input>().IsHeld(settings.fireKB)) Fire();
        if (Use<Input>().WasPressed(settings.changeAmmunation)) ChangeAmmunation();
    }
}

void Brask_TankGunController::AimAtTarget(bool mobile) {
    if (!locatedTarget) return;
    const Vec3 fromTurret = DirectionFrom(*mainGun, *locatedTarget);
    const Vec3 fromBarrel = DirectionFrom(*barrel, *locatedTarget);
    // A target dead astern is no more to one side than one dead ahead, and must not leave the turret at rest.
    const float side = fromTurret.z < 0 ? Sign(fromTurret.x) : fromTurret.x;
    // With the gain of 80, full speed needs a side of 0.0125, under one degree off. The third
    // taken on mobile raises that to 0.0375, about two degrees, so the turret slows down earlier.
    steerInput = mobile ? side / 3 : side;
    if (mobile && std::abs(steerInput * SteerGain) < 0.01f) steerInput = 0;
    // A target above has a positive y, but an upward demand is negative. When this is skipped, the
    // barrel keeps its last demand.
    if (!mobile || fromBarrel.z > ElevationCone) elevatorInput = -fromBarrel.y;
}

void Brask_TankGunController::AimDirectly(Vec2 stick, float response) {
    // At a response of 10, a frame of 0.02 s closes a fifth of the gap to the stick's demand.
    steerInput = Lerp(steerInput, stick.x * horizontalSensitivity, response * Clock::Delta());
    elevatorInput = Lerp(elevatorInput, -stick.y * verticalSensitivity, response * Clock::Delta());
}

void Brask_TankGunController::UpdateTowerRotation(float seconds) {
    float turn = Clamp(steerInput * SteerGain, -1, 1) * rotationTorque * seconds;
    if (aimType == AimType::Orbit && locatedTarget) {
        // Going past the target would leave a quick turret trembling at a low frame rate.
        const float left = std::abs(DeltaAngle(0, Heading(DirectionFrom(*mainGun, *locatedTarget))));
        // At 1000 degrees a second, a frame of 0.02 s allows 20 degrees; with 3 left to the
        // target, the turn is cut to 3.
        turn = Clamp(turn, -left, left);
    }
    // Normalized because rounding would build up in a rotation that is multiplied every frame.
    mainGun->SetLocalRotation(glm::normalize(AngleAxis(turn, Axis::Up) * mainGun->LocalRotation()));
}

void Brask_TankGunController::OnPhysicsStep() {
    if (!CanAim()) return;
    // Euler angles may come back as 350 where -10 is meant. `DeltaAngle` makes them signed,
    // without which the clamp would throw a raised barrel down to its lower limit.
    const float pitch = DeltaAngle(0, barrel->LocalEuler().x) + elevatorInput * PitchPerStep;
    // Negative pitch is up, so the upper limit is negated: by default the range is -25 to 10.
    barrel->SetLocalEuler({Clamp(pitch, -maximumElevationLimit, minimumElevationLimit), 0, 0});
}

}  // namespace Quorval
