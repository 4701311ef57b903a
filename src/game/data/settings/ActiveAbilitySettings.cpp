/*
 * Loads the settings of one ability as the class that fits its kind, and names the data keys that
 * each class reads. OfKind picks the class, and the Describe methods then link keys to members.
 * Each override calls its parent's Describe first, so a record runs from the common values through
 * the effect or shot level to the values of its own kind. A key that is renamed here must be
 * renamed in the data too.
 */
#include "game/data/settings/ActiveAbilitySettings.h"

#include <fmt/format.h>

#include "engine/scene/Resources.h"

namespace Quorval {

// The caller gets the common base type whatever was loaded, so it must know the kind before it
// uses members of a derived class.
Asset<ActiveAbilitySettings> ActiveAbilitySettings::OfKind(AbilityTypes abilityType) {
    using enum AbilityTypes;
    using Resources::Load;
    // Built ahead of the switch because the fallback at the end needs it too. The spelling of the
    // folder is part of the resource path.
    const std::string path = fmt::format("Settings/DB/Abilitys/{}", EnumName(abilityType));
    switch (abilityType) {
        // ThroughShot and SmokeBullet are aliases of ShotActiveSettings, and Xray is one of
        // EffectActiveSettings, so these three read no keys beyond those of that level.
        case ThroughShot: return Load<ThroughShotActiveSettings>(path);
        case Forsage: return Load<ForsageActiveSettings>(path);
        case Xray: return Load<XrayActiveSettings>(path);
        case SmokeBullet: return Load<SmokeBulletActiveSettings>(path);
        case Repair: return Load<RepairActiveSettings>(path);
        case AreaBullet: return Load<AreaBulletActiveSettings>(path);
        case AutoAimBullet: return Load<AutoAimBulletActiveSettings>(path);
        case Shield: return Load<ShieldActiveSettings>(path);
        case StationaryMode: return Load<StationaryModeActiveSettings>(path);
        case Artillery: return Load<ArtilleryActiveSettings>(path);
        case StunShot: return Load<StunShotActiveSettings>(path);
        case IncendiaryShot: return Load<IncendiaryShotActiveSettings>(path);
        case Napalm: return Load<NapalmShotActiveSettings>(path);
        case AutoTurret: return Load<AutoTurretActiveSettings>(path);
        // Leaves the switch for the plain base class. With no default label, a compiler that
        // checks enum switches can report a new kind that has no case.
        case Hide: break;
    }
    return Load<ActiveAbilitySettings>(path);
}

// The members count and data are left out on purpose: the ability sets them at run time, so they
// are not part of the stored record.
void SpecialBulletParams::Describe(Fields& fields) {
    fields.Required("bulletPrefab", bulletPrefab);
    fields.Optional("damageMod", damageMod);
    fields.Optional("explosionCount", explosionCount);
    fields.Optional("lifeTime", lifeTime);
    fields.Optional("speed", speed);
    fields.Optional("useMainReload", useMainReload);
}

void ActiveAbilitySettings::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("item", item);
    fields.Required("abilityType", abilityType);
    fields.Optional("reloadTime", reloadTime);
    fields.Optional("durationTime", durationTime);
    fields.Optional("code", code);
}

// The middle level of a chain of three. For Repair the order is id to code, then effectType, then
// hpPerSecond.
void EffectActiveSettings::Describe(Fields& fields) {
    ActiveAbilitySettings::Describe(fields);
    fields.Required("effectType", effectType);
}

void ShotActiveSettings::Describe(Fields& fields) {
    ActiveAbilitySettings::Describe(fields);
    fields.Required("specialBullet", specialBullet);
}

void ForsageActiveSettings::Describe(Fields& fields) {
    EffectActiveSettings::Describe(fields);
    fields.Optional("speedMod", speedMod);
}

void RepairActiveSettings::Describe(Fields& fields) {
    EffectActiveSettings::Describe(fields);
    fields.Optional("hpPerSecond", hpPerSecond);
}

void ShieldActiveSettings::Describe(Fields& fields) {
    EffectActiveSettings::Describe(fields);
    fields.Optional("armorMod", armorMod);
}

// This damageMod belongs to the ability itself and starts at 5. It is not the damageMod of
// SpecialBulletParams, which starts at 1.
void StationaryModeActiveSettings::Describe(Fields& fields) {
    EffectActiveSettings::Describe(fields);
    fields.Optional("damageMod", damageMod);
}

// With the default minDamageMod of 0.5, a blast of 100 damage still does 50 at the edge of
// damageRadius.
void AreaBulletActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Optional("damageRadius", damageRadius);
    fields.Optional("minDamageMod", minDamageMod);
}

void AutoAimBulletActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Optional("forwardTimer", forwardTimer);
    fields.Optional("searchingRadius", searchingRadius);
    fields.Optional("rotateSpeed", rotateSpeed);
}

void ArtilleryActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Optional("markerEffect", markerEffect);
    // Needed in addition to the bulletPrefab inside specialBullet, so an artillery record names
    // two projectiles.
    fields.Required("artilleryBulletPrefab", artilleryBulletPrefab);
    fields.Optional("artilleryBulletSpeed", artilleryBulletSpeed);
    fields.Optional("damageRadius", damageRadius);
    fields.Optional("minDamageMod", minDamageMod);
    fields.Optional("strikeRadius", strikeRadius);
    fields.Optional("minDelayTime", minDelayTime);
    fields.Optional("maxDelayTime", maxDelayTime);
    fields.Optional("strikeCount", strikeCount);
}

void StunShotActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Optional("effectOnTankHit", effectOnTankHit);
    fields.Optional("effectStun", effectStun);
}

void IncendiaryShotActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Optional("effectOnTankHit", effectOnTankHit);
    fields.Optional("effectIncendiary", effectIncendiary);
    // Required because the member starts at 0, a share with which burning would do no damage.
    fields.Required("damageModOverTime", damageModOverTime);
}

void NapalmShotActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Optional("effectHit", effectHit);
    fields.Optional("effectNapalm", effectNapalm);
    fields.Optional("radius", radius);
    fields.Required("damageCount", damageCount);
}

// A turret record names three prefabs: the bullet from the shot level, the turret and its weapon.
void AutoTurretActiveSettings::Describe(Fields& fields) {
    ShotActiveSettings::Describe(fields);
    fields.Required("turretPrefab", turretPrefab);
    fields.Required("weaponPrefab", weaponPrefab);
    fields.Optional("spreadAngle", spreadAngle);
    fields.Optional("shootDelay", shootDelay);
}

}  // namespace Quorval
