#pragma once

#include <vector>

#include "game/data/gamedb/SkillParam.h"

namespace Quorval {

struct BotDifficultSetting;
struct WeaponRecord;

/// A weapon's working figures: those of its record, improved by skills or blunted for a bot.
/// Times are in seconds, angles in degrees.
struct WeaponStats {
    WeaponStats() = default;
    WeaponStats(const WeaponRecord& record, const std::vector<SkillParam>& skills);
    void Apply(const BotDifficultSetting& difficulty);

    float SpreadRange() const { return spreadAngleMax - spreadAngleMin; }

    int damage = 10;
    int damageBonus = 0;
    float criticalChanse = 0.2f;
    float criticalMod = 1.5f;
    float speed = 100;
    float recoilForce = 50000;

    int maxCapacity = 10;
    float reloadTime = 1;
    float timeBetweenShots = 0.5f;

    float spreadAngleMin = 5;
    float spreadAngleMax = 10;
    /// The share of the range to which a shot raises the spread.
    float spreadAngleShootFactor = 0.5f;
    /// To sweep the whole range.
    float spreadUpDuration = 1;
    float spreadDownDuration = 1;
    float accuracyZoomSpreadFactor = 0.5f;
};

}  // namespace Quorval
