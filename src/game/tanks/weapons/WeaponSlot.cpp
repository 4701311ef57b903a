/*
 * Ties a mount on the tank to the motor of the weapon in it. Init finds or creates the weapon,
 * lines it up with the anchor, and hands it the controller and the record. After that, the slot
 * passes requests and queries on to the motor. A shot that the motor accepts also moves the turret
 * on to the next muzzle, and where the tank is run it adds recoil and camera shake.
 */
#include "game/tanks/weapons/WeaponSlot.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/WeaponTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/framework/utility/CustomLayers.h"
#include "game/tanks/TankRig.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/damage/PlayerTankDamageHandler.h"
#include "game/tanks/turret/PathTankGunController.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"

namespace Quorval {

void WeaponSlot::Describe(Fields& fields) {
    fields.Required("anchor", anchor);
    fields.Optional("weaponActivationType", weaponActivationType);
    fields.Optional("weaponPrefab", weaponPrefab);
}

BaseWeaponMotor* WeaponSlot::CreateWeapon() const {
    // The name may come from another player, and the resource cache would remember every one that was made up.
    const std::string path = fmt::format("Weapons/{0}/{0}", weaponPrefab);
    if (Resources::Locate(path, Template::Extension)) {
        const auto fit = [rig = anchor->GetAbove<TankRig>()](Object& weapon) {
            if (rig) rig->FitWeapon(weapon);
        };
        Object& weapon = Instantiate(path, {.parent = anchor.Get(), .prepare = fit});
        weapon.SetLocalScale(Vec3{1});
        // A template without a motor is no use as a weapon. It is destroyed again and reported
        // like a missing one.
        if (auto* motor = weapon.Get<BaseWeaponMotor>()) return motor;
        weapon.Destroy();
    }
    Log::Error("Error load weapon: {}", weaponPrefab);
    return nullptr;
}

void WeaponSlot::Init(BaseWeaponController& controller) {
    _baseWeaponController = controller;
    const WeaponRecord* record = App::Get<IDBDataService>().GetWeaponRecordByUpgradeId(controller.tankUpgradeId);
    // Without a record there are no stats to apply, so the slot stays empty.
    if (!record) return;
    baseWeaponMotor = anchor->GetBelow<BaseWeaponMotor>();
    // Assigned to the slot before ApplySettings runs, because that looks this motor up through the
    // controller's slots.
    if (!baseWeaponMotor) baseWeaponMotor = CreateWeapon();
    if (!baseWeaponMotor) return;

    Object& weapon = baseWeaponMotor->Self();
    weapon.SetLocalPosition(Vec3{0});
    weapon.SetLocalRotation(Quat{});
    // The weapon takes the layer of the tank that carries it.
    CustomLayers::SetLayer(&weapon, controller.Self().Layer(), true);
    baseWeaponMotor->ApplySettings(controller, *record);
    HandToGunController();
}

void WeaponSlot::HandToGunController() const {
    // Only a primary weapon is aimed by the turret; an ability weapon must not take over its
    // barrel.
    if (!IsPrimary()) return;
    Object& weapon = baseWeaponMotor->Self();
    auto* gun = weapon.GetAbove<PathTankGunController>();
    if (!gun) return Log::Info("WeaponName = {}", weapon.Name());
    gun->barrel = weapon;
    gun->barrelOut = baseWeaponMotor->GetMuzzle(true);
}

void WeaponSlot::SetSpecialBullet(std::shared_ptr<SpecialBulletParams> specialBullet) {
    if (baseWeaponMotor) baseWeaponMotor->specialBullet = std::move(specialBullet);
}

void WeaponSlot::Fire() {
    // A refused shot ends here, without recoil or shake.
    if (!baseWeaponMotor || !baseWeaponMotor->Fire()) return;
    // Firing has moved the motor on to its next muzzle, so barrelOut has to follow.
    HandToGunController();
    if (!_baseWeaponController->IsMine()) return;

    const Object& carrier = _baseWeaponController->Self();
    // The camera shakes only for a tank that carries the player's damage handler, while the
    // impulse below applies to any tank with a rigid body.
    const Ref<Brask_MainCamera> camera = carrier.Get<PlayerTankDamageHandler>() ? Brask_MainCamera::Find() : nullptr;
    if (camera) camera->Shake(Brask_MainCamera::ShakeTypes::OnShot);
    if (auto* body = carrier.Get<RigidBody>()) {
        // Pushes the tank against the direction in which the gun points.
        body->AddImpulse(-baseWeaponMotor->Self().Forward() * baseWeaponMotor->Stats().recoilForce);
    }
}

bool WeaponSlot::IsReloading() const {
    return baseWeaponMotor && baseWeaponMotor->Reloading();
}
float WeaponSlot::GetReloadingProgress() const {
    return baseWeaponMotor ? baseWeaponMotor->ReloadingProgress() : 0;
}
float WeaponSlot::GetRemainedTime() const {
    return baseWeaponMotor ? baseWeaponMotor->RemainedTime() : 0;
}
int WeaponSlot::GetAmmoCount() const {
    // An empty slot has no rounds, although IsReloading calls it ready.
    return baseWeaponMotor ? baseWeaponMotor->Capacity() : 0;
}

}  // namespace Quorval
