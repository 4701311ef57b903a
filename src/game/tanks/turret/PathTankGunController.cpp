/*
 * Drives a gun once a frame: it cancels the hull's turn, has the subclass place the targets, works
 * out the demands and then turns the turret. The order matters, since `Inputs` aims at the target
 * that `UpdateTargets` has just moved. The two target objects are made by `CreateTargets` and
 * destroyed along with the gun.
 */
#include "game/tanks/turret/PathTankGunController.h"

#include "engine/core/Clock.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/tanks/Match.h"
#include "game/tanks/TankSpawnData.h"
#include "game/tanks/weapons/BaseWeaponController.h"

namespace Quorval {

void PathTankGunController::onAppInitialized() {
    Brask_TankGunController::onAppInitialized();
    weaponController = Self().Require<BaseWeaponController>();
    if (const auto data = TankSpawnData::Of(Self())) rotationTorque = data->Upgrade().towerRotationSpeed;
}

void PathTankGunController::CreateTargets(std::string locatedName, std::string directedName) {
    locatedTarget = Object::Create(std::move(locatedName));
    directedTarget = Object::Create(std::move(directedName));
    // They go with the tank, which may itself outlive the scene that it was made in.
    locatedTarget->KeepAcrossScenes();
    directedTarget->KeepAcrossScenes();
}

void PathTankGunController::OnDestroy() {
    Brask_TankGunController::OnDestroy();
    if (locatedTarget) locatedTarget->Destroy();
    if (directedTarget) directedTarget->Destroy();
}

void PathTankGunController::OnLateUpdate() {
    // Comes before the checks, so that a turret that cannot aim, or has no camera, still holds its
    // heading.
    HoldHeading();
    if (!CanAim() || !tankCamera) return;
    UpdateTargets();
    Inputs();
    if (Match::Phase() > GamePhase::NotStarted) UpdateTowerRotation(Clock::Delta());
}

void PathTankGunController::HoldHeading() {
    const float yaw = Self().LocalEuler().y;
    // The first call compares the yaw with itself and so turns nothing. Later, a hull going from
    // 350 to 10 degrees has turned 20, and the turret's local yaw drops by 20.
    const float turned = DeltaAngle(_lastBodyRotation.value_or(yaw), yaw);
    _lastBodyRotation = yaw;
    if (turned != 0 && mainGun) mainGun->SetLocalEuler(mainGun->LocalEuler() - Vec3{0, turned, 0});
}

void PathTankGunController::Inputs() {
    if (!barrel || !IsMine()) return;
    Brask_TankGunController::Inputs();
    const float yaw = mainGun->LocalEuler().y, pitch = barrel->LocalEuler().x;
    // What is reported is real movement since the last call, not the demand. A barrel resting at
    // its limit counts as still, while a turret countering the hull's turn counts as moving.
    dispatch(NotificationType::UpdateSteerInput, Self(), std::abs(DeltaAngle(_steerAngle, yaw)));
    dispatch(NotificationType::UpdateElevatorInput, Self(), std::abs(DeltaAngle(_elevatorAngle, pitch)));
    _steerAngle = yaw;
    _elevatorAngle = pitch;
}

void PathTankGunController::MoveDirectedTarget(Vec3 point, float share) {
    const Vec3 current = directedTarget->Position();
    // A position at the world's origin is taken as not yet placed, so the target jumps to the
    // point instead of sliding across the map.
    directedTarget->SetPosition(current == Vec3{0} ? point : Lerp(current, point, share));
}

float PathTankGunController::SpreadAngle() const {
    return weaponController->GetCurrentSpread();
}

bool PathTankGunController::Fire() {
    if (!IsMine() || !barrelOut) return false;
    if (weaponController->IsReloading(WeaponActivationTypes::Primary)) return false;
    // Has to precede the weapon's `Fire`, as it sends out the direction for this very shot.
    GetRandomTargetPoint();
    weaponController->Fire(WeaponActivationTypes::Primary, false);
    return true;
}

}  // namespace Quorval
