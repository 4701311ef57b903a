#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class BaseWeaponController;
class BaseWeaponMotor;
struct SpecialBulletParams;

enum class WeaponActivationTypes { Primary, Ability };

constexpr bool IsValid(WeaponActivationTypes type) {
    return type == WeaponActivationTypes::Primary || type == WeaponActivationTypes::Ability;
}

/// A mount for one weapon. While it has none it is never reloading and fires nothing.
struct WeaponSlot {
    void Describe(Fields& fields);

    /// Takes the weapon that is below the anchor already, or else makes the one that `weaponPrefab` names.
    void Init(BaseWeaponController& controller);
    void SetSpecialBullet(std::shared_ptr<SpecialBulletParams> specialBullet);
    void Fire();

    bool IsPrimary() const { return weaponActivationType == WeaponActivationTypes::Primary; }
    bool IsReloading() const;
    float GetReloadingProgress() const;
    float GetRemainedTime() const;
    int GetAmmoCount() const;

    Ref<Object> anchor;
    WeaponActivationTypes weaponActivationType = WeaponActivationTypes::Primary;
    /// A folder under "Weapons/". A primary slot takes it from the tank's weapon record.
    std::string weaponPrefab;
    Ref<BaseWeaponMotor> baseWeaponMotor;

private:
    BaseWeaponMotor* CreateWeapon() const;
    /// Tells the turret what to pitch, and which muzzle is next.
    void HandToGunController() const;

    Ref<BaseWeaponController> _baseWeaponController;
};

}  // namespace Quorval
