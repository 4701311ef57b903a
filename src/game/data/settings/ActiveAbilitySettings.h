#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "game/data/types/EffectTypes.h"
#include "game/data/types/TankTypes.h"
#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

namespace Engine {
class Fields;
}

namespace Quorval {

/// The projectile that an ability fires in place of the gun's own.
struct SpecialBulletParams {
    std::string bulletPrefab;  ///< A folder under "Bullets/".
    /// The special shots that are pending. Set by the ability, like `data`.
    int count = 0;
    float damageMod = 1;
    /// What the kind of projectile needs to know; it travels with the shot.
    Net::Array data;
    int explosionCount = 1;
    float lifeTime = 10;
    float speed = 200;
    /// The shot needs the gun to be loaded, and uses up a round.
    bool useMainReload = false;

    void Describe(Fields& fields);
};

/// The values of one ability. Each kind has a class that adds its own; `Hide` needs none.
struct ActiveAbilitySettings {
    int id = 0;
    int item = 0;
    AbilityTypes abilityType = AbilityTypes::ThroughShot;
    /// Seconds from one activation to the next.
    float reloadTime = 10;
    float durationTime = 10;
    std::string code;

    /// Reads "Settings/DB/Abilitys/" + the kind's name as the kind's class.
    static Asset<ActiveAbilitySettings> OfKind(AbilityTypes abilityType);

    virtual ~ActiveAbilitySettings() = default;
    virtual void Describe(Fields& fields);
};

/// An ability that shows an effect on the tank while it lasts.
struct EffectActiveSettings : ActiveAbilitySettings {
    EffectTypes effectType = EffectTypes::StandartShot;

    void Describe(Fields& fields) override;
};

/// An ability that has a projectile of its own.
struct ShotActiveSettings : ActiveAbilitySettings {
    SpecialBulletParams specialBullet;

    void Describe(Fields& fields) override;
};

using XrayActiveSettings = EffectActiveSettings;
using ThroughShotActiveSettings = ShotActiveSettings;
using SmokeBulletActiveSettings = ShotActiveSettings;

struct ForsageActiveSettings : EffectActiveSettings {
    float speedMod = 1;

    void Describe(Fields& fields) override;
};

struct RepairActiveSettings : EffectActiveSettings {
    float hpPerSecond = 50;

    void Describe(Fields& fields) override;
};

struct ShieldActiveSettings : EffectActiveSettings {
    /// Divides the damage taken.
    float armorMod = 2;

    void Describe(Fields& fields) override;
};

struct StationaryModeActiveSettings : EffectActiveSettings {
    float damageMod = 5;

    void Describe(Fields& fields) override;
};

struct AreaBulletActiveSettings : ShotActiveSettings {
    float damageRadius = 10;
    /// The share of the damage that is left at the edge of the blast.
    float minDamageMod = 0.5f;

    void Describe(Fields& fields) override;
};

struct AutoAimBulletActiveSettings : ShotActiveSettings {
    /// Seconds of straight flight before the search begins.
    float forwardTimer = 2;
    float searchingRadius = 40;
    float rotateSpeed = 90;

    void Describe(Fields& fields) override;
};

struct ArtilleryActiveSettings : ShotActiveSettings {
    EffectTypes markerEffect = EffectTypes::ArteliryMark;
    std::string artilleryBulletPrefab;
    float artilleryBulletSpeed = 100;
    float damageRadius = 10;
    float minDamageMod = 0.5f;
    float strikeRadius = 40;
    float minDelayTime = 4;
    float maxDelayTime = 6;
    int strikeCount = 5;

    void Describe(Fields& fields) override;
};

struct StunShotActiveSettings : ShotActiveSettings {
    EffectTypes effectOnTankHit = EffectTypes::HitTank;
    EffectTypes effectStun = EffectTypes::StunShot;

    void Describe(Fields& fields) override;
};

struct IncendiaryShotActiveSettings : ShotActiveSettings {
    EffectTypes effectOnTankHit = EffectTypes::HitTank;
    EffectTypes effectIncendiary = EffectTypes::TankBurn;
    /// Each second of burning does this share of the hit's damage.
    float damageModOverTime = 0;

    void Describe(Fields& fields) override;
};

struct NapalmShotActiveSettings : ShotActiveSettings {
    EffectTypes effectHit = EffectTypes::ExplosionArea;
    EffectTypes effectNapalm = EffectTypes::Napalm;
    float radius = 10;
    /// The fire hurts once a second, this many times.
    int damageCount = 0;

    void Describe(Fields& fields) override;
};

struct AutoTurretActiveSettings : ShotActiveSettings {
    std::string turretPrefab;  ///< A folder under "Modules/".
    std::string weaponPrefab;
    float spreadAngle = 2;
    float shootDelay = 0.33f;

    void Describe(Fields& fields) override;
};

}  // namespace Quorval
