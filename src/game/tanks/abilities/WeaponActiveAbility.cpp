/*
 * Fires one special projectile through the tank's own weapon controller. InitSettings copies the
 * shot's parameters into a shared object that the later calls read, so it has to run before the
 * ability is asked whether it can activate. When the shot uses the main reload, the gun's state
 * also blocks activation and can take over the progress shown.
 */
#include "game/tanks/abilities/WeaponActiveAbility.h"

#include "game/tanks/turret/PathTankGunController.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"

namespace Quorval {
namespace {
constexpr auto Primary = WeaponActivationTypes::Primary;
}

void WeaponActiveAbility::InitSettings(const ActiveAbilitySettings& settings) {
    BaseActiveAbility::InitSettings(settings);
    _baseWeaponController = Tank().Require<BaseWeaponController>();
    _specialBullet =
        std::make_shared<SpecialBulletParams>(dynamic_cast<const ShotActiveSettings&>(settings).specialBullet);
    PrepareShot(settings, *_specialBullet);
    BaseWeaponMotor::CacheBullet(BaseWeaponMotor::GetFullBulletName(_specialBullet->bulletPrefab));
}

bool WeaponActiveAbility::WaitsForGun() const {
    return _specialBullet->useMainReload && _baseWeaponController->IsReloading(Primary);
}

bool WeaponActiveAbility::CanActivateAbility() const {
    return BaseActiveAbility::CanActivateAbility() && !WaitsForGun();
}

float WeaponActiveAbility::GetReloadingProgress() const {
    // Of two waits the longer one is reported: with 2 s left here and 5 s on the gun, the gun's
    // progress is returned, turned round by the subtraction.
    if (WaitsForGun() && GetReloadingRemainedTime() <= _baseWeaponController->GetRemainedTime(Primary)) {
        return 1 - _baseWeaponController->GetReloadingProgress(Primary);
    }
    return BaseActiveAbility::GetReloadingProgress();
}

std::optional<AbilityShots> WeaponActiveAbility::Shots() const {
    // Null until InitSettings has run.
    if (!_specialBullet) return std::nullopt;
    return AbilityShots{.shot = _specialBullet.get(), .hits = HitsPerShot()};
}

void WeaponActiveAbility::OnAbilityActivate() {
    _specialBullet->count = 1;
    Tank().Require<PathTankGunController>().GetRandomTargetPoint();
    _baseWeaponController->FireSpecialBullet(_specialBullet);
}

}  // namespace Quorval
