/*
 * Checks the default battle rewards and the distance falloff of tank damage as plain calculations,
 * with no game running.
 */
#include <gtest/gtest.h>

#include "game/data/settings/GameSettings.h"

namespace Quorval {
namespace {

TEST(BattleSettings, TheRewardIsDividedByThePlaceAndRoundedDown) {
    const BattleRoyaleSettings settings;
    EXPECT_EQ(settings.GetReward(1, 0), (MatchReward{10, 1000, 1000}));
    // 1000 / 3 is rounded down to 333, and the second argument adds 5 per unit, 15 here, which
    // makes 348.
    EXPECT_EQ(settings.GetReward(3, 3), (MatchReward{4, 348, 348}));
    EXPECT_EQ(settings.GetReward(4, 1), (MatchReward{2, 255, 255}));
}

TEST(BattleSettings, DamageFallsWithDistanceUnlessTheShotsDataIsMalformed) {
    const Net::Value wire = TankTypeDamageSetting{}.Serialize();
    // Between 50 and 100 the factor falls in a straight line, so 75 gives (1 + 0.1) / 2 = 0.55.
    for (const auto& [distance, factor] : {std::pair{50.f, 1.f}, {75, 0.55f}, {100, 0.1f}, {500, 0.1f}}) {
        EXPECT_FLOAT_EQ(TankTypeDamageSetting::CalcDamageMod(wire, distance), factor);
    }
    for (const Net::Value& malformed :
         {Net::Value(), Net::Value(Net::Pack(1.f, 2.f)), Net::Value(Net::Pack(1.f, 2.f, NAN))}) {
        // Malformed data leaves the damage whole.
        EXPECT_EQ(TankTypeDamageSetting::CalcDamageMod(malformed, 75), 1);
    }
}

}  // namespace
}  // namespace Quorval
