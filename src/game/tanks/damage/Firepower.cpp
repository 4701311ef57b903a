/*
 * Adds up what a tank could deal from its primary weapons and the shots of its abilities. Of picks
 * the strongest boost first, then passes the motors and ability shots through add, which keeps the
 * largest hit as a maximum but sums burst and pace. A tank without weapons gets zero amounts.
 */
#include "game/tanks/damage/Firepower.h"

#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/tanks/abilities/AbilityController.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/DamageParams.h"
#include "game/tanks/shots/BaseBulletMotor.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "game/tanks/weapons/BaseWeaponMotor.h"

namespace Quorval {
namespace {

/// A shot lands within its life, and what it leaves (a fire, the shells that a marker calls down) within as long again.
constexpr float AftermathShare = 2;

constexpr TankTypes TargetTypes[] = {TankTypes::MBT, TankTypes::Light, TankTypes::TankDestroyer, TankTypes::All};

}  // namespace

Firepower Firepower::Of(const PathTankController& tank) {
    const auto* weapons = tank.Self().Get<BaseWeaponController>();
    const auto* abilities = tank.Self().Get<AbilityController>();
    Firepower fire;
    fire.inFlight = BaseBulletMotor::DefaultLifeTime;
    if (!weapons) return fire;

    // Boosts don't multiply: with 1.2 from the weapons and 1.5 from an ability, 1.5 counts.
    float boost = weapons->globalDamageMod;
    if (abilities) {
        for (const Ref<BaseActiveAbility>& ability : abilities->ActiveAbilities()) {
            if (ability) boost = std::max(boost, ability->DamageBoost());
        }
    }

    const auto add = [&](const BaseWeaponMotor& motor, const SpecialBulletParams* special, float damageMod, float hits,
                         float perSecond) {
        const ShotSpawnData shot = motor.StrongestShot(tank, special, damageMod);
        int worth = 0;
        // Damage depends on the kind of target, which isn't known here, so the highest worth
        // counts. The packet's armorMod stays 1, because HitAllowance multiplies by the target's
        // armour later.
        for (const TankTypes type : TargetTypes) {
            const DamageParams packet{.damage = BaseBulletMotor::DamageAgainst(shot.damage, &tank, type),
                                      .damageBonus = shot.damageBonus,
                                      .damageMod = shot.damageMod};
            worth = std::max(worth, packet.Worth());
        }
        fire.largest = std::max(fire.largest, worth);
        // Five rounds worth 200 each at 2 shots a second add 1000 to burst and 400 to perSecond.
        fire.burst += hits * static_cast<float>(worth);
        fire.perSecond += perSecond * static_cast<float>(worth);
        if (special) fire.inFlight = std::max(fire.inFlight, special->lifeTime);
    };

    for (const WeaponSlot& slot : weapons->weaponSlots) {
        if (!slot.IsPrimary() || !slot.baseWeaponMotor) continue;
        const BaseWeaponMotor& motor = *slot.baseWeaponMotor;
        add(motor, nullptr, boost, static_cast<float>(motor.Stats().maxCapacity), motor.ShotsPerSecond());
    }
    const BaseWeaponMotor* gun = weapons->PrimaryMotor();
    if (gun && abilities) {
        for (const Ref<BaseActiveAbility>& ability : abilities->ActiveAbilities()) {
            const auto shots = ability ? ability->Shots() : std::nullopt;
            if (!shots || !shots->shot) continue;
            // The floor keeps a reload time of 0 from dividing by zero. Four hits every 20 seconds
            // count as 0.2 a second.
            const float uses = 1 / std::max(ability->reloadTime, 0.01f);
            add(*gun, shots->shot, shots->fromGun ? boost : 1, shots->hits, shots->hits * uses);
        }
    }
    fire.inFlight *= AftermathShare;
    return fire;
}

}  // namespace Quorval
