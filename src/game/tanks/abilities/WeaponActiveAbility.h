#pragma once

#include <memory>

#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/tanks/abilities/BaseActiveAbility.h"

namespace Quorval {

class BaseWeaponController;

/// An ability that fires one special projectile from the tank's gun.
class WeaponActiveAbility : public BaseActiveAbility {
public:
    void InitSettings(const ActiveAbilitySettings& settings) override;
    bool CanActivateAbility() const override;
    float GetReloadingProgress() const override;
    std::optional<AbilityShots> Shots() const override;

protected:
    /// On one target, from one shot.
    virtual float HitsPerShot() const { return hitsPerShot; }

    /// Fills in what the kind of projectile needs to know.
    virtual void PrepareShot(const ActiveAbilitySettings& /*settings*/, SpecialBulletParams& /*shot*/) {}

    float hitsPerShot = 1;

private:
    void OnAbilityActivate() override;
    /// The shot needs a loaded gun, and that is reloading.
    bool WaitsForGun() const;

    Ref<BaseWeaponController> _baseWeaponController;
    std::shared_ptr<SpecialBulletParams> _specialBullet;
};

}  // namespace Quorval
