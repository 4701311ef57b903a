/*
 * Tests the rules of the user record: balances, purchases, rating and ranks, chest slots, the key
 * bank and decks. Calls go through the user, inventory and service accessors, and the results are
 * read back from the profile they share. Where time matters, the clock is moved with Skip while
 * the game runs or with Restart while it is closed, and both must count alike. The steps within a
 * test build on each other, so reordering them changes the expected numbers.
 */
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {
namespace {

using UserTableTest = ProfileTest;

// The largest int: adding anything positive to a balance that already holds it would overflow.
constexpr int Most = std::numeric_limits<int>::max();
constexpr auto Income = IncomeMoneyReasons::MatchEnd;
constexpr auto Outcome = OutcomeMoneyReasons::None;

TEST_F(UserTableTest, BalancesSaturateAndIgnoreNegativeCounts) {
    const int coins = profile().coins;
    user().AddCoins(-5, Income);
    user().RemoveCoins(-5, Outcome);
    EXPECT_EQ(profile().coins, coins);

    // The first round brings the balances up to the limit, and the second would overflow them if
    // they did not stop there.
    for (int round = 0; round < 2; ++round) {
        user().AddCoins(Most, Income);
        user().AddSkillPoints(Most, Income);
        inventory().AddItem(StartTank().idItem, Most, IncomeItemReasons::Cheat);
    }
    inventory().AddItem(StartTank().idItem, -1, IncomeItemReasons::Cheat);
    EXPECT_EQ(profile().coins, Most);
    EXPECT_EQ(profile().totalGotCoins, Most);
    EXPECT_EQ(inventory().GetItemCount(StartTank().idItem), Most);

    user().SpentSkillPoints(Most - 2, Outcome);
    // Only 2 points are left, so spending 3 is refused as a whole and does not take the balance
    // down to 0.
    user().SpentSkillPoints(3, Outcome);
    EXPECT_EQ(service().SkillPoints(), 2);
    EXPECT_FALSE(user().CanSpentSkillPoints(Most));
}

TEST_F(UserTableTest, ALevelTakesCoinsAndCardsTogetherAndGivesItsSkillPointsOnce) {
    const ItemRecord& level = LevelItem(OwnedArsenalTank(), 1);
    const int idCard = OwnedArsenalTank().idItem;
    const auto& reward = *DBManager::tankUpgradeRewardTable().GetRecordByType(Item(idCard).rarity, 1);
    // Sets coins and cards to exact amounts, tries to buy the level, and returns whether it worked
    // together with the coins and cards it took. Removing Most cards first clears whatever an
    // earlier attempt left.
    const auto tryWith = [&](int coins, int cards) {
        profile().coins = coins;
        inventory().RemoveItem(idCard, Most);
        inventory().AddItem(idCard, cards, IncomeItemReasons::Cheat);
        const bool bought = user().BuyItem(level.id, OutcomeMoneyReasons::TankUpgrade);
        return std::tuple(bought, coins - profile().coins, cards - inventory().GetItemCount(idCard));
    };

    // One coin short, then one card short: a refused purchase must not take the part that the
    // player does have.
    EXPECT_EQ(tryWith(level.cost - 1, level.cardCost), std::tuple(false, 0, 0));
    EXPECT_EQ(tryWith(level.cost, level.cardCost - 1), std::tuple(false, 0, 0));
    EXPECT_FALSE(inventory().HasItem(level.id));
    EXPECT_EQ(tryWith(level.cost, level.cardCost), std::tuple(true, level.cost, level.cardCost));
    EXPECT_TRUE(inventory().HasItem(level.id));

    // Trying to buy the level again must not bring its skill points a second time.
    tryWith(level.cost, level.cardCost);
    EXPECT_GT(reward.addSkillPoints, 0);
    EXPECT_EQ(profile().skillPoints, reward.addSkillPoints);
    // Buying a level leaves the rating where it started.
    EXPECT_EQ(profile().playerExp, settings().startRaiting);
}

TEST_F(UserTableTest, CustomPrices) {
    const int idExchange = DBManager::itemTable().GetRecordsByType(ItemType::ConvertGemsToCoins).front()->id;
    const UserRecord before = profile();
    // A negative price is refused; otherwise the purchase would add gems.
    EXPECT_FALSE(user().BuyItem(idExchange, -1, 500, MoneyType::Gems, 1, Outcome));
    EXPECT_FALSE(user().BuyItem(987654, 1, 0, MoneyType::Gems, 1, Outcome));
    // The price of 20 is charged once for the whole purchase, while the goods are multiplied: 500
    // * 3 = 1500 coins.
    EXPECT_TRUE(user().BuyItem(idExchange, 20, 500, MoneyType::Gems, 3, Outcome));
    // With MoneyType::None even the largest price costs nothing, so the gem and coin totals below
    // reflect the exchange alone.
    EXPECT_TRUE(user().BuyItem(LevelItem(StartTank(), 1).id, Most, Most, MoneyType::None, 1, Outcome));
    EXPECT_EQ(profile().gems, before.gems - 20);
    EXPECT_EQ(profile().coins, before.coins + 1500);
}

TEST_F(UserTableTest, RatingMovesTheRankButNeverTakesBackSlotsOrRewards) {
    const PlayerRankRecord rank = *DBManager::playerRankTable().GetRecordById(8);
    // Applies a rating change, as a win if it is positive and a loss otherwise, and returns the
    // streak. Wins count upwards from 1 and losses downwards from -1, and a change of direction
    // starts again at one.
    const auto streakAfter = [&](int change) {
        user().AddExp(change, change > 0);
        return profile().winLoseCount;
    };

    // Each rank passed on the way pays once, and a rank won back pays nothing.
    RankGrant paid;
    for (int reached = profile().playerLevel + 1; reached <= rank.id; ++reached) {
        const PlayerLevelRecord& level = *DBManager::playerLevelTable().GetRecordById(reached);
        paid = {paid.coins + level.addCoins, paid.gems + level.addGems, paid.skillPoints + level.addSkillPoints};
    }
    ASSERT_GT(paid.coins, 0);
    const UserRecord before = profile();
    // Lands exactly on the rating of rank 8, which is enough to hold it. All ranks in between are
    // passed in this single call, so the grant is the sum of their rewards.
    EXPECT_EQ(streakAfter(rank.raiting - profile().playerExp), 1);
    EXPECT_EQ(profile().playerLevel, rank.id);
    EXPECT_EQ(service().RankUpGrant, paid);
    const RankGrant gained{profile().coins - before.coins, profile().gems - before.gems,
                           profile().skillPoints - before.skillPoints};
    EXPECT_EQ(gained, paid);
    // The loss is far larger than the rating, which stops at 0 instead of going negative.
    EXPECT_EQ(streakAfter(-Most), -1);
    EXPECT_EQ(streakAfter(-1), -2);
    EXPECT_EQ(profile().playerExp, 0);
    EXPECT_LT(profile().playerLevel, rank.id);
    EXPECT_EQ(streakAfter(1), 1);
    EXPECT_EQ(streakAfter(1), 2);
    // A win that gains no new rank clears the previous grant.
    EXPECT_EQ(service().RankUpGrant, RankGrant{});
    const int coins = profile().coins;
    // Climbs back to a rank that has already been paid, so the coins must not change.
    user().AddExp(rank.raiting - profile().playerExp, true);
    EXPECT_EQ(profile().playerLevel, rank.id);
    user().AddExp(-rank.raiting, false);
    EXPECT_EQ(profile().coins, coins);
    EXPECT_EQ(service().RankUpGrant, RankGrant{});

    Restart();
    // Four calls were wins: the climb, two single points and the climb back. The rating is 0 again
    // by now, yet the highest rating and the tank slots of rank 8 remain.
    EXPECT_EQ(profile().winCount, 4);
    EXPECT_EQ(profile().maxPlayerRaiting, rank.raiting);
    EXPECT_EQ(profile().tankSlotCount, rank.tankSlotCount);

    UserRaitingRewardTable& road = UserDBManager::userRaitingReward();
    using State = UserRaitingRewardTable::RaitingRewardStates;
    EXPECT_TRUE(road.CanGetAnyReward());
    for (const RaitingRewardRecord& reward : DBManager::raitingRewardTable().Records()) {
        road.Complete(reward.id);
        // Rewards are judged by the highest rating reached, not the present one of 0. Those above
        // it cannot be completed and have no record.
        EXPECT_EQ(road.GetState(reward.id), reward.raiting <= rank.raiting ? State::Complete : State::NotFound);
    }
    EXPECT_FALSE(road.CanGetAnyReward());
}

TEST_F(UserTableTest, AChestRipensWhileTheGameIsClosed) {
    const ChestRecord& chest = *DBManager::chestTable().FindFirst([](auto& one) { return one.timeToOpen > 3600; });
    const double seconds = chest.timeToOpen;
    // Starts one before the first slot and ends one after the last; both of these must be ignored.
    // The -1 below means that no slot is free.
    for (int slot = -1; slot <= UserTable::ChestSlotCount; ++slot) user().SetChestToSlot(slot, chest.id);
    EXPECT_EQ(user().GetFreeChestSlot(), -1);

    // The chest is not being opened yet, so this has no effect.
    user().DecreaseChestTimerInSlot(2);
    user().StartOpenChestInSlot(2);
    Skip(TimeSpan::FromMinutes(10));
    // Starting again must not reset the timer. 10 minutes have passed and the next call takes off
    // 30, which makes the 40 minutes below.
    user().StartOpenChestInSlot(2);
    user().DecreaseChestTimerInSlot(2);
    EXPECT_NEAR(user().GetChestTimerInSlot(2), seconds - 40 * 60, 0.01);

    // Leaves exactly one minute. A two-hour chest has 7200 - 2400 = 4800 seconds left, and 4740 of
    // them pass here.
    Restart(TimeSpan::FromSeconds(seconds - 41 * 60));
    EXPECT_FALSE(user().IsChestReadyInSlot(2));
    Restart(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(user().IsChestReadyInSlot(2));
    // Slot 1 holds the same chest but was never started, so time does not ripen it.
    EXPECT_FALSE(user().IsChestReadyInSlot(1));

    EXPECT_FALSE(user().GetItemsFromChestInSlot(2).empty());
    EXPECT_TRUE(user().GetItemsFromChestInSlot(2).empty());
    EXPECT_EQ(user().GetFreeChestSlot(), 2);
    EXPECT_EQ(user().GetFreeChestSlotCount(), 1);
}

TEST_F(UserTableTest, TheChestCycleWrapsAndSurvivesAStrayIndex) {
    // From an index outside the cycle, the draw begins again at the first entry, and after one
    // full round the index is back at 0.
    for (const int stray : {1000, -3}) {
        profile().chestCircleIndex = stray;
        for (const ItemRarity rarity : settings().chestCircle) EXPECT_EQ(user().GetRandomChestCircleRarity(), rarity);
        EXPECT_EQ(profile().chestCircleIndex, 0);
    }
}

TEST_F(UserTableTest, TheKeyBankRefillsByRoundedHours) {
    const int size = settings().maxKeyInBankCount;
    const int perHour = settings().restoreKeyInBankPerHour;
    // Lets the time pass while the game is closed, then updates the bank and returns its keys. The
    // minutes of successive calls add up.
    const auto keysAfter = [&](double minutes) {
        Restart(TimeSpan::FromMinutes(minutes));
        user().UpdateKeysInBank(reminders());
        return profile().keysInBankCount;
    };

    EXPECT_EQ(user().GetKeysFromBank(-1, reminders()), 0);
    EXPECT_EQ(user().GetKeysFromBank(3, reminders()), 3);
    EXPECT_EQ(ReminderDelay(LocalNotificationType::KeyBankFull), TimeSpan::FromHours(3));
    // Asking for more than the bank holds gives only what is left.
    EXPECT_EQ(user().GetKeysFromBank(size, reminders()), size - 3);
    EXPECT_EQ(user().TimeToUpdateKeysInBank(), TimeSpan::FromHours(1));

    // The calls reach 20, 31 and 81 minutes after the keys were taken, which round to 0, 1 and 1
    // hours. The update at 31 minutes must not restart the count, or the next 50 would round to
    // another hour.
    EXPECT_EQ(keysAfter(20), 0);
    EXPECT_EQ(keysAfter(11), perHour);
    EXPECT_EQ(keysAfter(50), perHour);
    // However long the absence, the bank stops at its size, and a full bank has no next refill to
    // wait for.
    EXPECT_EQ(keysAfter(60 * 24 * 400), size);
    EXPECT_EQ(user().TimeToUpdateKeysInBank(), TimeSpan{});
}

TEST_F(UserTableTest, ABattleSlotBelongsToTheCurrentDeck) {
    const int start = TankUpgradeTable::StartTankUpgradeId;
    service().SetCurrentDeck(2);
    service().SetPlayerTankToSlot(77, 1);
    // Battle slots run from 0 to 2, so slot 3 does not exist and tank 88 must appear nowhere.
    service().SetPlayerTankToSlot(88, 3);
    service().SetCurrentDeck(0);
    service().SetCurrentDeck(3);
    // Tank 77 was placed in deck 2 and must not show up here.
    EXPECT_EQ(service().TankList(), (std::vector{start, 0, 0}));
    service().SetCurrentDeck(2);
    EXPECT_EQ(service().TankList(), (std::vector{start, 77, 0}));
}

}  // namespace
}  // namespace Quorval
