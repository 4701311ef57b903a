/*
 * Builds WeaponStats from a WeaponRecord and checks what skills, and then a bot's modifiers, do to
 * its numbers.
 */
#include <gtest/gtest.h>

#include "game/data/gamedb/WeaponTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/tanks/weapons/WeaponStats.h"

namespace Quorval {
namespace {

TEST(WeaponStats, SkillsImproveTheRecordButNeverCloseTheSpread) {
    WeaponRecord record;
    record.damage = 50;
    record.timeBetweenShots = 4;
    const WeaponStats stats(record, {{SkillType::IncDamage, 5, 0.2f},
                                     {SkillType::DecDelayBetweenShots, 1, 0.5f},
                                     {SkillType::DecMinSpread, 99, 0},
                                     {SkillType::DecMaxSpread, 99, 0},
                                     {SkillType::IncAccuracySpeed, 99, 0}});
    // 65 is 50 raised by a fifth, plus 5.
    EXPECT_EQ(stats.damage, 65);
    EXPECT_FLOAT_EQ(stats.timeBetweenShots, 2);
    // The three reductions of 99 run into lower bounds instead of reaching zero or going negative,
    // and the smallest spread stays below the largest.
    EXPECT_FLOAT_EQ(stats.spreadAngleMin, 0.01f);
    EXPECT_FLOAT_EQ(stats.spreadAngleMax, 0.02f);
    EXPECT_FLOAT_EQ(stats.spreadDownDuration, 0.01f);
}

TEST(WeaponStats, ABotsDamageIsRoundedUp) {
    WeaponRecord record;
    record.damage = 33;
    WeaponStats stats(record, {});
    stats.Apply({.spreadAngleMul = 2, .damageMul = 0.5f});
    // Half of 33 is 16.5, which becomes 17; cutting off the fraction would give 16.
    EXPECT_EQ(stats.damage, 17);
    EXPECT_FLOAT_EQ(stats.spreadAngleMin, 2 * record.spreadAngleMin);
}

}  // namespace

}  // namespace Quorval
