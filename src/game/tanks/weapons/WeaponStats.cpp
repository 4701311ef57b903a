/*
 * Works out a gun's final numbers from its weapon record and the tank's skills, with limits that
 * keep later divisions valid; for bots, Apply then scales some of them by difficulty.
 */
#include "game/tanks/weapons/WeaponStats.h"

#include "game/data/gamedb/WeaponTable.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {
namespace {

/// Keeps spreads and durations away from zero, by which they are divided.
constexpr float Least = 0.01f;

}  // namespace

WeaponStats::WeaponStats(const WeaponRecord& record, const std::vector<SkillParam>& skills) {
    const auto skill = [&](SkillType type) { return SkillParam::CalcValue(skills, type); };
    damage = RoundToInt(skill(SkillType::IncDamage).Raise(static_cast<float>(record.damage)));
    criticalChanse = skill(SkillType::IncCriticalChanse).Raise(record.criticalChance);
    criticalMod = record.criticalMod;
    speed = record.bulletSpeed;
    recoilForce = record.recoilForce;

    maxCapacity = record.maxCapacity;
    reloadTime = record.reloadTime;
    timeBetweenShots = skill(SkillType::DecDelayBetweenShots).Lower(record.timeBetweenShots);

    spreadAngleMin = std::max(skill(SkillType::DecMinSpread).Lower(record.spreadAngleMin), Least);
    // Stays at least 0.01 above the minimum, even if skills lower it further: a minimum of 2 and a
    // maximum of 1.5 give 2.01.
    spreadAngleMax = std::max(skill(SkillType::DecMaxSpread).Lower(record.spreadAngleMax), spreadAngleMin + Least);
    spreadAngleShootFactor = record.spreadAngleShootFactor;
    spreadUpDuration = std::max(record.spreadUpDuration, Least);
    spreadDownDuration = std::max(skill(SkillType::IncAccuracySpeed).Lower(record.spreadDownDuration), Least);
    accuracyZoomSpreadFactor = record.accuracyZoomSpreadFactor;
}

// Multiplies in place, so a second call would scale the values twice.
void WeaponStats::Apply(const BotDifficultSetting& difficulty) {
    timeBetweenShots *= difficulty.delayBetweenShotMul;
    spreadAngleMin *= difficulty.spreadAngleMul;
    spreadAngleMax *= difficulty.spreadAngleMul;
    // Rounds up, so a small multiplier can't reduce positive damage to 0: 25 at 0.5 gives 13.
    damage = CeilToInt(difficulty.damageMul * static_cast<float>(damage));
}

}  // namespace Quorval
