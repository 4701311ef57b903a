/*
 * Pins down the order and types of the values that a player's state is sent as. One sample player
 * is packed, unpacked into a fresh copy and packed again, and then damaged copies of it are
 * offered to a receiver that must refuse them whole.
 */
#include "game/battle/mode/PlayerGameInfo.h"

#include <gtest/gtest.h>

namespace Quorval {
namespace {

PlayerGameInfo Veteran() {
    PlayerGameInfo info{
        .id = 3, .newId = 7, .backendId = "A1", .name = "Ada", .team = 12, .spawnIndex = 1, .lifeCount = 2};
    info.netViewTankIds = {300'001, 300'002};
    info.killCount = 2;
    info.deathCount = 1;
    info.assistKillCount = 3;
    info.pointCaptureCount = 1;
    info.playerTankInfos = {{4, true}, {200, false}};
    info.gearBelt[GearTypes::Speed] = 1.25f;
    info.armorPoints = 40;
    return info;
}

TEST(PlayerGameInfo, TravelsAsSixteenValuesAndLeavesTheReceiversOwnAlone) {
    const Net::Array wire = Net::Pack("Ada", 12, 2, false, Net::Pack(300'001, 300'002), 2, 1, 3, 1, 3,
                                      Net::Pack(Net::Pack(4, true), Net::Pack(200, false)), 1, "A1", 7,
                                      Net::Pack(0.f, 0.f, 1.25f, 0.f), 40);
    EXPECT_EQ(Veteran().Serialize(), wire);

    PlayerGameInfo copy;
    // The upgrade id is not among the values sent, so the receiver must keep the one it had.
    copy.idTankUpgradeCurrent = 200;
    ASSERT_TRUE(copy.Deserialize(wire));
    EXPECT_EQ(copy.Serialize(), wire);
    EXPECT_EQ(copy.idTankUpgradeCurrent, 200);
    EXPECT_EQ(copy.TotalScore(), 450);
}

TEST(PlayerGameInfo, AFaultyCopyChangesNothing) {
    // Each fault pairs a position in the array with a bad value: a wrong type, a number out of
    // range, or a nested array of the wrong length.
    const std::pair<std::size_t, Net::Value> faults[] = {
        {1, "twelve"},
        {4, Net::Pack(1, 2.f)},
        {5, -1},
        {5, 2'000'000'000},
        {9, 0},
        {9, std::numeric_limits<int>::min()},
        {10, Net::Pack(Net::Pack(4))},
        {14, Net::Pack(0.f, 0.f, 1.f)},
        {14, Net::Pack(0.f, 0.f, -1.f, 0.f)},
    };
    for (const auto& [index, value] : faults) {
        Net::Array wire = Veteran().Serialize();
        // The name is read from position 0, ahead of the faults, so a receiver that stored values
        // while still checking would keep this one.
        wire[0] = "Mallory";
        wire[index] = value;
        PlayerGameInfo info = Veteran();
        EXPECT_FALSE(info.Deserialize(wire)) << index;
        EXPECT_EQ(info.Serialize(), Veteran().Serialize());
    }
}

}  // namespace
}  // namespace Quorval
