/*
 * Plays the economy through from a fresh profile and checks how fast a player progresses. Each
 * round is a battle, a jump of the clock, and a visit to the lobby that collects rewards first and
 * spends afterwards, so that fresh gains can be used at once. The methods share the luck generator
 * and the gains counter, from which the longest wait between gains is worked out. The run ends
 * when the player has the top rank and every tank, or at the limit of 500 battles.
 */
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/framework/utility/URandom.h"
#include "tests/game/data/gamedb/GameTablesTest.h"

namespace Quorval {
namespace {

/// A player of middling skill who sits down twice a day for four battles, collects what the lobby offers and spends
/// it, and never takes a bundle from the shop.
struct SimulatedPlayer : GameTablesTest, testing::WithParamInterface<int> {
    // Also the longest wait for a gain that the test accepts, so that a sitting's worth of battles
    // does not go by without one.
    static constexpr int BattlesInASitting = 4;

    void PlayBattle() {
        // About one battle in five is won. A win is place 1 and adds 3 to the second argument of
        // GetReward.
        const bool won = luck.Value() < 0.2f;
        const MatchReward reward =
            settings().battleRoyaleSettings.GetReward(won ? 1 : luck.Range(2, 16), luck.Range(0, 3) + (won ? 3 : 0));
        user().AddExp(reward.exp, won);
        user().AddCoins(reward.softCurrency, IncomeMoneyReasons::MatchEnd);
        // The bank is brought up to date before keys are taken from it. The player is credited
        // with what the bank hands out for the reward, which need not be the reward's own number.
        user().UpdateKeysInBank(reminders());
        user().AddKeys(user().GetKeysFromBank(reward.keys, reminders()), IncomeMoneyReasons::MatchEnd);
        // A negative slot means that there is no room, so a win with full slots brings no chest.
        if (const int slot = user().GetFreeChestSlot(); won && slot >= 0)
            user().SetChestToSlot(slot, chests().GetRandomChest(profile().playerLevel)->id);
        UserDBManager::userMissionTargetTable().AddTargetType(MissionTargetTypes::PlayRound, 1);
    }

    // Grants a roll that has already been drawn. Each call counts as one gain, whatever the roll
    // holds.
    void Open(const std::vector<ItemData>& roll) {
        service().GrantChestRewards(roll, IncomeMoneyReasons::LobbyChestOpen, IncomeItemReasons::LobbyChestOpen);
        ++gains;
    }

    void OpenChests() {
        // Set when a timer is still running after the ready chests are opened. The second loop
        // then starts nothing, which keeps the player to one unlocking chest at a time.
        bool unlocking = false;
        for (int slot = 0; slot < UserTable::ChestSlotCount; ++slot) {
            if (user().IsChestReadyInSlot(slot)) Open(user().GetItemsFromChestInSlot(slot));
            unlocking |= user().GetChestTimerInSlot(slot) > 0;
        }
        for (int slot = 0; slot < UserTable::ChestSlotCount && !unlocking; ++slot) {
            user().StartOpenChestInSlot(slot);
            // Starting an empty slot has no chest to unlock, so the search goes on to the next
            // slot. With slot 0 empty and chests in 1 and 2, slot 1 is started and slot 2 has to
            // wait.
            unlocking = user().GetChestInSlot(slot) != 0;
        }
        const PlayerRankRecord& rank = *ranks().GetRecordById(profile().playerLevel);
        if (Clock::UtcNow() > profile().shopFreeChestOpenDate.AddSeconds(settings().shopChestFreeTimeInSeconds))
            Open(user().GetItemsFromFreeChest(rank.idChestShop1));
        // An id of 0 means that the daily missions have no chest to give at present.
        if (const int idChest = UserDBManager::userMissionTable().TakeRewardIdChest(UserMissionTable::DailyGroup))
            Open(user().GetItemsFromFreeChest(idChest));
        // Each of the two chests is bought at most once per visit, and one that the player cannot
        // afford is passed over without trying the purchase.
        for (const int idChest : {2, rank.idChestShop3}) {
            if (!service().IsEnough(chests().GetChestCost(idChest), false)) continue;
            EXPECT_TRUE(
                user().BuyItem(chests().GetRecordById(idChest)->idItem, OutcomeMoneyReasons::ShopChestUnlockNow));
            // The purchase above pays for the chest; what it contains is drawn and granted here.
            Open(chests().GetChestItems(idChest));
        }
    }

    void WalkTheTrophyRoad() {
        UserRaitingRewardTable& road = UserDBManager::userRaitingReward();
        for (const RaitingRewardRecord& stop : DBManager::raitingRewardTable().Records()) {
            if (road.GetState(stop.id) != UserRaitingRewardTable::RaitingRewardStates::NotComplete) continue;
            // Marks the stop as done, so that the check above passes over it on later visits.
            road.Complete(stop.id);
            // A stop whose item is a chest is paid with that chest's roll. Otherwise the item and
            // the three currencies are put together as a roll of their own, with item id 0 for
            // money, so both kinds go through Open.
            const ChestRecord* chest = chests().GetRecordByIdItem(stop.idItem);
            Open(chest ? chests().GetChestItems(chest->id)
                       : std::vector<ItemData>{{stop.idItem, MoneyType::None, stop.addItemCount},
                                               {0, MoneyType::Coins, stop.addCoins},
                                               {0, MoneyType::Gems, stop.addGems},
                                               {0, MoneyType::Keys, stop.addKeys}});
            // Skill points are not part of the roll and are added separately, for both kinds of
            // stop.
            user().AddSkillPoints(stop.addSkillPoints, IncomeMoneyReasons::TrophyRoad);
        }
    }

    /// Saves up for a hangar tank that has come within reach, and upgrades only when there is none.
    void SpendCoins() {
        for (const TankRecord* tank : queries().GetTankList(TankPlaceTypes::Hangar)) {
            if (upgrades().IsTankOwned(tank->id) || tank->playerLevel > profile().playerLevel) continue;
            // Leaving here keeps the coins for the tank: upgrades and skills wait until it can be
            // paid for.
            if (!BuyNextLevel(*tank)) return;
        }
        for (const TankRecord* tank : queries().GetTankList(TankPlaceTypes::Arsenal)) {
            // The result is ignored on purpose: a tank that is too dear does not stop the cheaper
            // ones after it. Each tank rises by at most one level per visit.
            if (upgrades().IsTankOwned(tank->id)) BuyNextLevel(*tank);
        }
        for (const SkillTreeRecord& tree : DBManager::skillTreeTable().Records()) Learn(tree);
    }

    // Also unlocks a tank, since the level to buy for one not yet owned is 0. The price is on the
    // level's item, but the cards are counted under the tank's own item.
    bool BuyNextLevel(const TankRecord& tank) {
        const TankUpgradeRecord* level = upgrades().GetUpgradeToBuy(tank.id);
        if (!level || Item(level->idItem).cost > profile().coins ||
            Item(level->idItem).cardCost > inventory().GetItemCount(tank.idItem))
            return false;
        ++gains;
        return user().BuyItem(level->idItem, OutcomeMoneyReasons::TankUpgrade);
    }

    // Learns at most one level per call. The count of the skill's item is its current level and
    // selects the price of the next one; rank, the points spent in the three branches, skill
    // points and coins must all suffice.
    static void Learn(const SkillTreeRecord& tree) {
        const int level = inventory().GetItemCount(tree.idItem);
        const bool open = !tree.useMinBrachValue && level < tree.maxSkillLevel &&
                          profile().playerLevel >= tree.playerLevel &&
                          inventory().GetSkillCount(TankTypes::MBT) >= tree.spentMBT &&
                          inventory().GetSkillCount(TankTypes::Light) >= tree.spentLight &&
                          inventory().GetSkillCount(TankTypes::TankDestroyer) >= tree.spentDestroyer;
        if (open && user().CanSpentSkillPoints(tree.GetSkillPointCost(level)) &&
            profile().coins >= tree.GetMoneyCost(level)) {
            user().BuyItem(tree.idItem, tree.GetMoneyCost(level), tree.GetSkillPointCost(level), MoneyType::Coins, 1,
                           OutcomeMoneyReasons::SkillUpgrade);
        }
    }

    static bool OwnsEveryTank() {
        return std::ranges::all_of(DBManager::tankTable().Records(),
                                   [](const TankRecord& tank) { return upgrades().IsTankOwned(tank.id); });
    }

    // A tank that is not owned counts as level 0, because that is its current level. The list must
    // not be empty, as its size is the divisor.
    static double MeanArsenalLevel() {
        const auto tanks = queries().GetTankList(TankPlaceTypes::Arsenal);
        double sum = 0;
        for (const TankRecord* tank : tanks) sum += upgrades().GetCurrentTankUpgradeRecord(tank->id)->upgradeLevel;
        return sum / static_cast<double>(tanks.size());
    }

    Random luck{static_cast<std::uint64_t>(GetParam())};
    int gains = 0;
};

TEST_P(SimulatedPlayer, ReachesTheTopRankAndUnlocksEveryTank) {
    // The game's own generator gets the same seed as luck, so both the battles and the chest rolls
    // depend on the test parameter.
    URandom::Init(GetParam());
    int battles = 0, toTopRank = 0, toEveryTank = 0, lastGain = 0, longestWait = 0;
    // A count of 0 means not reached yet. If the limit ends the loop first, that 0 stays and fails
    // the lower bound of 100 below.
    while ((toTopRank == 0 || toEveryTank == 0) && ++battles < 500) {
        const int gainsBefore = gains;
        UserDBManager::Transact([this] { PlayBattle(); });
        Step();
        // A sitting takes three breaks of 6 minutes and one of 11.6 hours, 11.9 hours together, so
        // two sittings make 23.8 hours, just within a day.
        Skip(battles % BattlesInASitting == 0 ? TimeSpan::FromHours(11.6) : TimeSpan::FromMinutes(6));
        ASSERT_TRUE(UserDBManager::Transact([this] {
            WalkTheTrophyRoad();
            OpenChests();
            SpendCoins();
        }));
        // Counts battles from the previous gain to this one: gains at battles 3 and 7 make a wait
        // of 4. The exchange moves the mark to the present battle in the same step.
        if (gains > gainsBefore) longestWait = std::max(longestWait, battles - std::exchange(lastGain, battles));
        if (toTopRank == 0 && profile().playerLevel == TopRank().id) toTopRank = battles;
        if (toEveryTank == 0 && OwnsEveryTank()) toEveryTank = battles;
    }
    fmt::print(
        "Top rank after {} battles, every tank after {}; mean arsenal level {:.1f}; longest wait for a gain {}\n",
        toTopRank, toEveryTank, MeanArsenalLevel(), longestWait);
    EXPECT_TRUE(toTopRank >= 100 && toTopRank <= 300);
    EXPECT_TRUE(toEveryTank >= 100 && toEveryTank <= 300);
    EXPECT_LE(longestWait, BattlesInASitting);
    EXPECT_NEAR(MeanArsenalLevel(), 6.5, 1.5) << "well on the way, with something left to earn";
}

INSTANTIATE_TEST_SUITE_P(Economy, SimulatedPlayer, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Quorval
