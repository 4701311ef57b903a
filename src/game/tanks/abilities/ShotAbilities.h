#pragma once

#include "game/tanks/abilities/WeaponActiveAbility.h"

namespace Quorval {

// The abilities that fire a special projectile. What that does is up to the motor on its template.

class ThroughShotActiveAbility : public WeaponActiveAbility {};

class SmokeBulletActiveAbility : public WeaponActiveAbility {};

class AreaBulletActiveAbility : public WeaponActiveAbility {
    void PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) override;
};

class AutoAimBulletActiveAbility : public WeaponActiveAbility {
    void PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) override;
};

class ArtilleryActiveAbility : public WeaponActiveAbility {
    void PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) override;
};

/// Its fire strikes each zone of a tank once a second.
class NapalmActiveAbility : public WeaponActiveAbility {
    void PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) override;
    float HitsPerShot() const override;
};

/// Its duration is that of the stun, so it has no active time of its own.
class StunShotActiveAbility : public WeaponActiveAbility {
    void PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) override;
};

/// Its duration is that of the fire, so it has no active time of its own.
class IncendiaryShotActiveAbility : public WeaponActiveAbility {
    void PrepareShot(const ActiveAbilitySettings& settings, SpecialBulletParams& shot) override;
};

}  // namespace Quorval
