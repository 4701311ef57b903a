/*
 * Rolls chests from the shipped tables at each rank, then feeds small made-up records and lists to
 * the steps behind a roll: expanding packs, weighted drawing, merging, capping and swapping in new
 * tanks. Added records are picked up by a restart, so they have to be written before it. Ownership
 * and rank are read from the live profile, which the tests change directly between rolls.
 */
#include <set>

#include "game/data/gamedb/RewardList.h"
#include "game/data/gamedb/WeightedDraw.h"
#include "tests/game/data/gamedb/GameTablesTest.h"

namespace Quorval {
namespace {

using Rewards = std::vector<ItemData>;
using enum MoneyType;

// Rewards name a card by its item id, not by its tank's id, and carry no currency.
ItemData Cards(int idTank, int count) {
    return {DBManager::tankTable().GetRecordById(idTank)->idItem, None, count};
}

struct Chests : GameTablesTest {
    // A failed ASSERT leaves only this function, so the caller goes on with its next roll.
    static void ExpectWithinCaps(const ChestRecord& chest, const Rewards& roll) {
        RarityCaps different{};
        int newCards = 0;
        for (const ItemData& entry : roll) {
            ASSERT_GT(entry.count, 0);
            // Money has no item id and does not count towards the card caps.
            if (entry.idItem == 0) continue;
            const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(entry.idItem);
            ASSERT_TRUE(tank);
            ++different.at(static_cast<std::size_t>(Item(entry.idItem).rarity));
            // Adds one for each entry whose tank is not owned, whatever its card count.
            newCards += !upgrades().IsTankOwned(tank->id);
        }
        // The steps for new tanks come after the caps and may move entries to another rarity, so only a player who
        // owns every tank sees the caps exactly.
        if (DBManager::tankTable().GetArsenalTankList(false, {}, false).empty()) {
            for (std::size_t rarity = 0; rarity < different.size(); ++rarity) {
                // A cap of 0 means no limit. A cap of 2 allows two entries of that rarity, however
                // many cards each holds.
                const int cap = chest.MaxDifferentCards()[rarity];
                EXPECT_TRUE(cap == 0 || different[rarity] <= cap);
            }
        }
        EXPECT_LE(newCards, chest.maxNewTankCards);
    }

    static void RollEveryChestAtEveryRank() {
        for (const PlayerRankRecord& rank : ranks().Records()) {
            // Written straight into the profile, because what a chest gives depends on the
            // player's rank.
            profile().playerLevel = rank.id;
            for (const ChestRecord& chest : chests().Records()) {
                SCOPED_TRACE(fmt::format("chest {} at rank {}", chest.id, rank.id));
                ASSERT_GT(chest.timeToOpen, 0);
                const MinMaxData coins = chests().GetMinMaxDataFromChest(chest.id, ChestPackTypes::Money, Coins);
                EXPECT_GT(coins.minCount, 0) << "a chance of no gems is not a chance of no coins";
                for (int attempt = 0; attempt < 3; ++attempt) {
                    const Rewards roll = chests().GetChestItems(chest.id);
                    // Coins must come first in a roll, and the amount is read from that entry
                    // alone.
                    ASSERT_TRUE(!roll.empty() && roll.front().moneyType == Coins);
                    EXPECT_TRUE(roll.front().count >= coins.minCount && roll.front().count <= coins.maxCount);
                    ExpectWithinCaps(chest, roll);
                }
            }
        }
    }
};

TEST_F(Chests, RollWithinTheirCapsAtEveryRank) {
    // Surplus new cards are turned into those of owned arsenal tanks, one each, so own the uncommon ones.
    for (const TankRecord* tank : queries().GetArsenalTankList(false, ItemRarity::Uncommon)) Own(tank->id);
    RollEveryChestAtEveryRank();
    // With no tank left to own, ExpectWithinCaps also compares the caps by rarity in this second
    // round.
    for (const TankRecord& tank : DBManager::tankTable().Records()) Own(tank.id);
    RollEveryChestAtEveryRank();
}

TEST_F(Chests, GiveAsManyCardsAsTheirPreviewPromises) {
    for (const ChestRecord& chest : chests().Records()) {
        // The chest is opened at the rank it belongs to, but never below rank 1.
        profile().playerLevel = std::max(DBManager::chestPlayerRankTable().GetPlayerRankByChest(chest.id), 1);
        int promised = 0;
        // Asking with None in place of a currency leaves the cards, whose minimums are added up
        // over the kinds of pack.
        for (const ChestPackTypes kind : EnumValues<ChestPackTypes>())
            promised += chests().GetMinMaxDataFromChest(chest.id, kind, None).minCount;
        for (int attempt = 0; attempt < 10; ++attempt) {
            int cards = 0;
            for (const ItemData& entry : chests().GetChestItems(chest.id)) cards += entry.idItem > 0 ? entry.count : 0;
            // Even a chest that promises no cards has to give one.
            EXPECT_GE(cards, std::max(promised, 1)) << "chest " << chest.id;
        }
    }
}

TEST_F(Chests, TheUnlockPriceFallsWithTheTimeLeft) {
    AddRecords("Items", R"({"id": 9000, "itemType": "Chest", "code": "T", "cost": 100, "moneyType": "Gems"})");
    AddRecords("Chests", R"({"id": 900, "itemSetting": 9000, "chestName": "", "prefabName": "", "timeToOpen": 3600})");
    Restart();
    // An empty slot has no price, and a chest that is not yet being opened costs its full 100
    // gems.
    EXPECT_EQ(chests().GetChestCostInSlot(0), Price{});
    user().SetChestToSlot(0, 900);
    EXPECT_EQ(chests().GetChestCostInSlot(0), (Price{Gems, 100}));
    // Puts the clock back to the exact start, since frames have run since then, so that the
    // seconds left below come out whole.
    Clock::SetCalendar(now);
    user().StartOpenChestInSlot(0);
    // The price is 100 times the share of the hour that is left. Half an hour gives 50, 90 seconds
    // give 2.5 and 54 give 1.5, both of which round to the even 2. Ten seconds give 0.28 but still
    // cost 1, and only at 0 is the chest free.
    for (const auto& [secondsLeft, cost] : {std::pair{1800, 50}, {90, 2}, {54, 2}, {10, 1}, {0, 0}}) {
        Clock::SetCalendar(now.AddSeconds(3600 - secondsLeft));
        EXPECT_EQ(chests().GetChestCostInSlot(0).cost, cost) << secondsLeft;
    }
}

TEST_F(Chests, PacksThatContainEachOtherOrNothingStillEnd) {
    AddRecords("Items", R"({"id": 9001, "itemType": "Pack", "code": "A"}, {"id": 9002, "itemType": "Pack", "code": "B"},
                           {"id": 9003, "itemType": "Pack", "code": "C"})");
    AddRecords("Packs", R"({"id": 91, "item": 9001, "code": "A"}, {"id": 92, "item": 9002, "code": "B"},
                           {"id": 93, "item": 9003, "code": "C"})");
    // Pack 91 leads to 92, 92 to 93, and 93 back to 91, which closes the ring. The only thing to
    // be had on the way is the 2 to 4 gems of pack 93.
    AddRecords("ItemPacks", R"({"id": 9101, "pack": 91, "item": 9002, "minCount": 20, "maxCount": 20},
                               {"id": 9201, "pack": 92, "item": 9003}, {"id": 9301, "pack": 93, "item": 9001},
                               {"id": 9302, "pack": 93, "moneyType": "Gems", "minCount": 2, "maxCount": 4})");
    AddRecords("ChestPacks", R"({"id": 9000, "chestSetting": 900, "packSetting": 91, "chestPackType": "Money",
                                 "minCount": 2, "maxCount": 3})");
    Restart();
    const PackTable& packs = DBManager::packTable();
    // The list tells what can come out, not how much, hence a count of 1. A second request must
    // give the same answer as the first.
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(packs.GetAllItemData(91, false), (Rewards{{0, Gems, 1}}));
    EXPECT_TRUE(WasLogged("Find cycle link in idPack = 91"));
    const Rewards draw = packs.GetRandomItemData(91);
    // More than 4 gems shows that pack 93 was drawn several times and its gems merged into one
    // entry.
    EXPECT_TRUE(draw.size() == 1 && draw[0].moneyType == Gems && draw[0].count > 4);
    EXPECT_TRUE(packs.GetRandomItemData(94).empty());

    // The chest holds 2 to 3 packs with 2 to 4 gems each, so the range runs from 2 * 2 = 4 to 3 *
    // 4 = 12.
    const MinMaxData gems = chests().GetMinMaxDataFromChest(900, ChestPackTypes::Money, Gems);
    EXPECT_EQ(std::pair(gems.minCount, gems.maxCount), std::pair(4, 12));
    EXPECT_TRUE(chests().GetMinMaxDataFromChest(900, ChestPackTypes::Money, Coins).IsZero());
}

TEST_F(Chests, CardsThatNoLevelNeedsAreNotDrawn) {
    AddRecords("ItemPacks", R"({"id": 9101, "pack": 91, "item": 101}, {"id": 9102, "pack": 91, "item": 102},
                               {"id": 9103, "pack": 91, "item": 131})");
    Restart();
    EXPECT_EQ(DBManager::packTable().GetAllItemData(91, false).size(), 3u);
    // The flag leaves out cards that no level asks for. Of the three, only tank 31's card remains.
    EXPECT_EQ(DBManager::packTable().GetAllItemData(91, true), Rewards{Cards(31, 1)});
    EXPECT_EQ(chests().GetRecordById(4)->GetTankCards(true), std::vector{LockedTank().idItem});
}

TEST_F(Chests, TheWeightedDrawFavoursTheFirstEntry) {
    const auto drawn = [](const std::vector<int>& weights) {
        std::set<std::ptrdiff_t> indexes;
        // The draw points into the weights, so subtracting their start gives the index. The set
        // then tells how many different entries came up in 100 draws.
        for (int i = 0; i < 100; ++i)
            indexes.insert(DrawWeighted(weights, std::identity{}, URandom::core()) - weights.data());
        return indexes.size();
    };
    EXPECT_EQ(drawn({1, 1}), 1u);
    // Weights that add up to nothing still yield an entry.
    EXPECT_EQ(drawn({0, 0}), 1u);
    EXPECT_EQ(drawn({1, 2}), 2u);
    // With nothing to choose from, the draw falls back to a repair kit.
    EXPECT_EQ(BattleRoyaleSettings::GetRandomObjectTypeFromBox({}), PickupObjectTypes::RepairKit);
}

TEST_F(Chests, RewardListsMergeAndCompressWithoutLosingCards) {
    Rewards main{{0, Coins, 5}, {7, None, 1}};
    // Entries with the same item and currency are added together, 5 + 10 coins making 15, and new
    // ones go to the end in their order.
    ApplyOneListToOther({{0, Coins, 10}, {7, None, 2}, {8, None, 1}, {0, Gems, 1}}, main);
    EXPECT_EQ(main, (Rewards{{0, Coins, 15}, {7, None, 3}, {8, None, 1}, {0, Gems, 1}}));

    // Five entries of 3 are 15 cards. Two entries stay, and the 9 cards of the others are dealt
    // out to them as 5 and 4, giving 8 and 7.
    const Rewards kept = CompressData({{1, None, 3}, {2, None, 3}, {3, None, 3}, {4, None, 3}, {5, None, 3}}, 2);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(std::pair(kept[0].count, kept[1].count), std::pair(8, 7));

    // Tank 42 is above the player's rank and tank 2 is bought with coins.
    EXPECT_EQ(ApplyMaxDifferentCards(
                  {Cards(31, 1), Cards(37, 1), Cards(42, 1), Cards(2, 1), {0, Coins, 9}, Cards(32, 1)}, {}),
              (Rewards{{0, Coins, 9}, Cards(31, 1), Cards(32, 1), Cards(37, 1)}));
}

TEST_F(Chests, NewTankCardsAreAddedByChanceAndCapped) {
    Rewards roll{Cards(1, 2), Cards(31, 5)};
    // A chance of 1 is certain. The swap stays within the card's rarity and keeps its count of 5.
    ApplyNewTankCardPercent(roll, 1);
    EXPECT_EQ(roll[0], Cards(1, 2));
    // Another uncommon tank, which the player does not own.
    const TankRecord* drawn = DBManager::tankTable().GetRecordByItemId(roll[1].idItem);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->id >= 32 && drawn->id <= 36 && roll[1].count == 5) << drawn->tankName;

    roll = {Cards(37, 2), Cards(38, 3)};
    // With no new tanks allowed, the cards of 37 turn into those of 31, which is owned. Those of
    // 38 stay, because no second owned tank is there to take them.
    ApplyMaxNewTankCard(roll, 0);
    EXPECT_EQ(roll, (Rewards{Cards(31, 2), Cards(38, 3)})) << "only one arsenal tank is owned";
}

TEST_F(Chests, TheShopOffersCardsOfOwnedTanksOnce) {
    const auto offer = [](const std::vector<int>& taken) {
        return DBManager::chestPlayerRankTable().GetRandomShopSlotItem({{ItemRarity::Uncommon, 7, Coins, 2, 2, 5}},
                                                                       {{{ItemRarity::Uncommon, 1}}}, 1, taken);
    };
    // Tank 31 is the only owned uncommon one, so once its card is taken by another slot there is
    // nothing to offer.
    EXPECT_FALSE(offer({Tank(31).idItem}));
    const auto only = offer({});
    ASSERT_TRUE(only);
    // The offer is 2 lots of 5 cards, 10 in all, at 7 coins each, which makes 70.
    EXPECT_EQ(std::tuple(only->idItem, only->count, only->totalPrice), std::tuple(Tank(31).idItem, 10, 70));
    // With its levels bought the tank needs no more cards, and the shop stops offering them.
    Own(31, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(offer({}));
}

}  // namespace
}  // namespace Quorval
