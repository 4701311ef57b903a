/*
 * Rates a tank by its hit points times the damage per second of a full magazine cycle, scaled by
 * its agility. Each figure that skills can change first goes through the summed effect of its
 * kind, and the formula then works on the results. Nothing is stored between calls.
 */
#include "game/data/gamedb/TankPower.h"

#include <algorithm>
#include <cmath>

#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/gamedb/WeaponTable.h"

namespace Quorval {
namespace {

// The result is applied on top of the general damage effect, so the two factors multiply: 1.1 and
// 1.2 turn 100 damage into 132. `All` is no single class and gets the neutral effect.
SkillEffect DamageAgainst(TankTypes tankType, const std::vector<SkillParam>& skills) {
    switch (tankType) {
        case TankTypes::MBT: return SkillParam::CalcValue(skills, SkillType::IncDamageToMBT);
        case TankTypes::Light: return SkillParam::CalcValue(skills, SkillType::IncDamageToLight);
        case TankTypes::TankDestroyer: return SkillParam::CalcValue(skills, SkillType::IncDamageToTD);
        case TankTypes::All: break;
    }
    return {};
}

}  // namespace

int CalcTankPower(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon, TankTypes tankType,
                  const std::vector<SkillParam>& skills, AimTimeFloor aimTimeFloor) {
    const auto effect = [&skills](SkillType kind) { return SkillParam::CalcValue(skills, kind); };
    // Measured against a tank of its own class.
    const float damage =
        DamageAgainst(tankType, skills).Raise(effect(SkillType::IncDamage).Raise(static_cast<float>(weapon.damage)));
    const float aimedIn = effect(SkillType::IncAccuracySpeed).Lower(weapon.spreadDownDuration);
    const float aimTime = aimTimeFloor == AimTimeFloor::Held ? std::max(aimedIn, 0.01f) : aimedIn;
    const float shotDelay = effect(SkillType::DecDelayBetweenShots).Lower(weapon.timeBetweenShots);
    const float hitPoints = effect(SkillType::IncHitPoints).Raise(static_cast<float>(upgrade.hitPoints));
    const float speed = effect(SkillType::IncMovingSpeed).Raise(upgrade.speed);

    // Between two shots the gunner waits for the gun or for the aim to settle, whichever takes longer.
    const auto shots = static_cast<float>(weapon.maxCapacity);
    const float betweenShots = std::max(shotDelay, aimTime * weapon.spreadAngleShootFactor);
    // A magazine has one pause fewer than it has shots. With a reload of 4, an aim time of 1 and 5
    // shots that are 0.5 apart, the cycle takes 4 + 1 + 4 * 0.5 = 7 seconds.
    const float magazineTime = weapon.reloadTime + aimTime + (shots - 1) * betweenShots;

    // A turret speed of 40 and a moving speed of 30 give a factor of 1. The small exponents damp
    // the rest: twice the moving speed adds only about 15%.
    const float agility = std::pow(upgrade.towerRotationSpeed / 40, 0.15f) * std::pow(speed / 30, 0.2f);
    // At an agility of 1, 1000 hit points and 5 shots of 70 damage in 7 seconds give 0.01 * 1000 *
    // 50 = 500.
    return RoundToInt(0.01f * agility * hitPoints * (damage * shots / magazineTime));
}

}  // namespace Quorval
