/*
 * Exercises the player's tables inside a running game: a test changes the inventory, the user
 * record or a table, or sends an app notification, and then reads what the tables derived from it.
 * Most expected values are looked up in the game tables instead of being written out, so they
 * follow changes of the balance data. The tests share one fixture, whose Restart starts the game
 * again on the same profile and so shows what was really stored. Mission results also depend on
 * the clock, which the test moves itself with Step, Skip or a Restart that takes a time span.
 */
#include "game/data/gamedb/MissionTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/SkillParam.h"
#include "game/data/gamedb/SkillTable.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/playerdb/UserPlayersRaitingTable.h"
#include "game/data/playerdb/UserPreferredTankTable.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {
namespace {

using PlayerTablesTest = ProfileTest;

constexpr auto Cheat = IncomeItemReasons::Cheat;
constexpr int Daily = UserMissionTable::DailyGroup;

UserMissionTable& Missions() {
    return UserDBManager::userMissionTable();
}

// Returns the id of a tank upgrade, not of a tank, because the line-ups below are made of upgrade
// ids. The class needs at least one tank with at least one upgrade, as both results are used
// directly.
int FirstLevelOfClass(TankTypes type) {
    const TankRecord* tank = DBManager::tankTable().FindFirst([&](auto& one) { return one.idTankType == type; });
    return DBManager::tankUpgradeTable().GetAllUpgradesForTank(tank->id).front()->id;
}

TEST_F(PlayerTablesTest, CardsUnlockTheirTankOnce) {
    const TankRecord& tank = LockedTank();
    const ItemRecord& firstLevel = LevelItem(tank, 0);
    std::vector<std::string> announced;
    UserEvents::Get().onNewTankAdd.Connect(listener, [&](const std::string& name) { announced.push_back(name); });
    // Both lists are emptied first so that they hold only what this test unlocks.
    service().NewTanksList().clear();
    service().BoxOpenNewTanksList.clear();

    service().AddItemToInventory(tank.idItem, firstLevel.cardCost - 1, Cheat);
    EXPECT_FALSE(inventory().HasItem(firstLevel.id));
    // This card completes the price. At a cost of 10, nine cards leave the tank locked, and the
    // tenth turns all ten into the first level, so the card count drops to 0.
    service().AddItemToInventory(tank.idItem, 1, Cheat);
    EXPECT_EQ(inventory().GetItemCount(tank.idItem), 0);
    // A second full set arrives when the level is already owned. It must stay as cards: the
    // level's count remains 1 and the tank is not announced again.
    service().AddItemToInventory(tank.idItem, firstLevel.cardCost, Cheat);

    EXPECT_EQ(inventory().GetItemCount(firstLevel.id), 1);
    EXPECT_EQ(announced, std::vector{tank.tankName});
    EXPECT_EQ(service().NewTanksList(), std::vector{tank.id});
    EXPECT_EQ(service().BoxOpenNewTanksList, std::vector{tank.id});

    // Cards that came to suffice while the game was closed are noticed at the start.
    inventory().RemoveItem(firstLevel.id, 7);
    // The second set of cards is still held while the level is gone, so the start itself has to
    // unlock the tank. Removing 7 of a single item simply leaves none.
    Restart();
    EXPECT_EQ(service().NewTanksList(), std::vector{LockedTankId});
}

TEST_F(PlayerTablesTest, ABranchTreeFollowsTheLowestLevelOfItsBranch) {
    const auto inBranch = [](bool follows) {
        return DBManager::skillTreeTable().FindAll(
            [&](auto& tree) { return tree.idTankType == TankTypes::Light && tree.useMinBrachValue == follows; });
    };
    // The follower's count is the lowest count among the other Light trees. It therefore stays 0
    // until the last of them has been raised, which the loop checks before each addition.
    const int idFollower = inBranch(true).at(0)->idItem;
    for (const SkillTreeRecord* tree : inBranch(false)) {
        EXPECT_EQ(inventory().GetItemCount(idFollower), 0);
        inventory().AddItem(tree->idItem, 3, Cheat);
    }
    EXPECT_EQ(inventory().GetItemCount(idFollower), 3);
    inventory().RemoveItem(inBranch(false).at(0)->idItem, 2);
    // One tree now stands at 3 - 2 = 1, and the lowest value decides, whatever the others hold.
    EXPECT_EQ(inventory().GetItemCount(idFollower), 1);
    // No tree has dropped to zero, so the others all count as active, and the follower adds one.
    EXPECT_EQ(inventory().GetActiveSkillTrees().size(), inBranch(false).size() + 1);
}

TEST_F(PlayerTablesTest, ASkillNeedsItsClassAndItsConditions) {
    const auto effectCount = [&](const SkillTreeRecord& tree, TankTypes type, const std::vector<int>& lineUp) {
        return inventory().GetActiveSkillsByTankType(type, {{987654, 1}, {tree.id, 1}}, lineUp).size();
    };
    const SkillTreeRecord& plain = *DBManager::skillTreeTable().GetRecordByCode("Light1");
    EXPECT_GT(effectCount(plain, TankTypes::Light, {}), 0u);
    EXPECT_EQ(effectCount(plain, TankTypes::MBT, {}), 0u);

    const auto& conditions = DBManager::skillTreeConditionTable();
    const SkillTreeRecord& mixed =
        *DBManager::skillTreeTable().GetRecordById(conditions.GetRecordByIndex(0)->idSkillTree);
    std::vector<int> lineUp;
    // The check comes before each addition, so the skill must stay off while even one condition is
    // unmet. With two conditions, line-ups of 0 and 2 tanks give nothing and only the one of 4
    // switches it on.
    for (const auto* condition : conditions.GetRecordsByIdSkillTree(mixed.id)) {
        EXPECT_EQ(effectCount(mixed, mixed.idTankType, lineUp), 0u);
        lineUp.insert(lineUp.end(), 2, FirstLevelOfClass(condition->idTankType));
    }
    EXPECT_GT(effectCount(mixed, mixed.idTankType, lineUp), 0u);
}

TEST_F(PlayerTablesTest, AMissionPaysOnlyWhenFinishedAndTheNextWaitsForMidnight) {
    // Reports finished rounds until the mission completes, checking before each that no reward can
    // be taken yet. The limit of 50 ends the loop when there is no mission to complete. The second
    // call depends on that, and also shows that a reward already taken is not paid again.
    const auto playUntilComplete = [&] {
        for (int battle = 0; battle < 50 && !Missions().IsMissionCompleteByGroup(Daily); ++battle) {
            EXPECT_EQ(Missions().TakeRewardIdChest(Daily), 0);
            App::Notify(NotificationType::MissionTargetComplete, MissionTargetTypes::PlayRound);
        }
    };
    playUntilComplete();
    EXPECT_TRUE(Missions().IsMissionActiveByGroup(Daily));
    // It closes a frame later, and is still open at the closing instant itself.
    Step();
    EXPECT_TRUE(Missions().IsMissionActiveByGroup(Daily));
    Skip(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(Missions().IsMissionActiveByGroup(Daily));
    EXPECT_GT(Missions().TakeRewardIdChest(Daily), 0);
    EXPECT_EQ(Missions().Count(), 1);
    // The remaining time is measured to the coming midnight, not as 24 hours from completion.
    EXPECT_EQ(Clock::Now() + Missions().GetTimeToNextMission(Daily), Clock::Now().Date() + TimeSpan::FromDays(1));

    playUntilComplete();
    EXPECT_FALSE(Missions().IsMissionCompleteByGroup(Daily));

    // The same day of the next year is not "today": this time the next mission begins at once.
    Restart(TimeSpan::FromDays(366));
    playUntilComplete();
    EXPECT_GT(Missions().TakeRewardIdChest(Daily), 0);
    Step();
    EXPECT_TRUE(Missions().IsMissionActiveByGroup(Daily));
}

TEST_F(PlayerTablesTest, TheLeaderboardRemembersMovesAndForgetsThoseWhoLeft) {
    using Places = std::map<std::string, int>;
    // Applies one set of places and returns the stored records of that type as text, such as "a+3
    // ", in the order the table gives them. The sign is always printed, so an unmoved player reads
    // "+0".
    const auto movesAfter = [](const Places& places, PlayerRaitingRecordTypes type = PlayerRaitingRecordTypes::All) {
        std::vector<LeaderboardInfo> infos;
        for (const auto& [id, position] : places) infos.push_back({.position = position, .playerId = id});
        UserDBManager::userPlayersRaiting().ApplyRaitings(infos, type);
        std::string moves;
        for (const auto* record : UserDBManager::userPlayersRaiting().GetAllRecords(type)) {
            moves += fmt::format("{}{:+} ", record->playerId, record->deltaPosition);
        }
        return moves;
    };

    // Records come back with the highest position number first: 50, 7, 2. Place 50 is still kept,
    // while 51 is dropped.
    EXPECT_EQ(movesAfter({{"a", 7}, {"b", 2}, {"c", 50}, {"d", 51}}), "c+0 a+0 b+0 ");
    // Each type has its own history, so the place 7 that "a" holds under All gives no move here.
    EXPECT_EQ(movesAfter({{"a", 1}}, PlayerRaitingRecordTypes::Friends), "a+0 ");
    // Climbing gives a positive number: 7 - 4 = 3. Player "b" is missing from the new places and
    // "c" has fallen past 50, so both records go.
    EXPECT_EQ(movesAfter({{"a", 4}, {"c", 60}}), "a+3 ");
    Restart();
    // One record of "a" under All and one under Friends.
    EXPECT_EQ(UserDBManager::userPlayersRaiting().Count(), 2);
    // An unchanged place keeps the last move instead of resetting it to 0.
    EXPECT_EQ(movesAfter({{"a", 4}}), "a+3 ");
    // 4 - 9 = -5. "b" starts afresh at +0; had its old place 2 been remembered, it would read +1.
    EXPECT_EQ(movesAfter({{"a", 9}, {"b", 1}}), "a-5 b+0 ");
}

TEST_F(PlayerTablesTest, OnlyTheLastThirtyTankChoicesCount) {
    UserPreferredTankTable& choices = UserDBManager::userPreferredTank();
    const TankUpgradeRecord& other = *DBManager::tankUpgradeTable().GetAllUpgradesForTank(LockedTankId).front();
    for (int battle = 0; battle < 32; ++battle) {
        choices.ApplyTank(battle < 5 ? TankUpgradeTable::StartTankUpgradeId : other.id);
    }
    // Of the 32 choices, the first two fall out of the window. Battles 2 to 4 leave 3 uses of the
    // start tank and battles 5 to 31 give 27 of the other, 30 together. Uses are counted by tank
    // id, although the choices were given as upgrade ids.
    EXPECT_EQ(choices.GetTanks(),
              (std::vector<UserPreferredTankTable::TankUse>{{StartTank().id, 3}, {LockedTankId, 27}}));
}

TEST_F(PlayerTablesTest, TheShopOffersDifferentCardsAndSellsEachOfferOnce) {
    for (const TankRecord& tank : DBManager::tankTable().Records())
        inventory().AddItem(LevelItem(tank, 0).id, 1, Cheat);
    profile().playerLevel = 4;
    const int openSlots = DBManager::playerRankTable().GetRecordById(4)->tankCardShopSlotCount;
    UserTankShopSlotTable& shop = UserDBManager::userTankShopSlotTable();
    shop.GenerateAllSlots(settings());
    EXPECT_EQ(profile().shopTankSlotsGenerationDate, Clock::UtcNow());
    // Slots beyond the rank's limit still have a record, but with no item in it.
    for (const auto& slot : shop.Records()) EXPECT_EQ(slot.idItem > 0, slot.id <= openSlots) << slot.id;
    EXPECT_NE(shop.GetObjectById(1)->idItem, shop.GetObjectById(2)->idItem);
    // GenerateTankInSlot takes an index from 0, so Count() is one past the end, whereas BuySlot
    // and GetObjectById take ids from 1.
    EXPECT_FALSE(shop.GenerateTankInSlot(settings(), shop.Count()));
    EXPECT_FALSE(shop.BuySlot(openSlots + 1));

    // A copy, so the comparisons below use the offer as it stood before the purchase.
    const UserTankShopSlotRecord offer = *shop.GetObjectById(1);
    const int cards = inventory().GetItemCount(offer.idItem);
    profile().coins = profile().gems = 0;
    EXPECT_FALSE(shop.BuySlot(1));
    // Twice the price is paid in, so the second purchase is refused because the slot is sold and
    // not for lack of money. At a price of 100, 200 goes in and 100 must remain.
    user().AddMoney(offer.idMoneyType, 2 * offer.totalPrice, IncomeMoneyReasons::MatchEnd);
    EXPECT_TRUE(shop.BuySlot(1));
    EXPECT_FALSE(shop.BuySlot(1));
    EXPECT_EQ(profile().coins + profile().gems, offer.totalPrice);
    EXPECT_EQ(inventory().GetItemCount(offer.idItem), cards + offer.count);

    // Index 0 is the slot with id 1; a new offer there can be bought again.
    EXPECT_TRUE(shop.GenerateTankInSlot(settings(), 0));
    EXPECT_FALSE(shop.GetObjectById(1)->buyed);
}

}  // namespace
}  // namespace Quorval
