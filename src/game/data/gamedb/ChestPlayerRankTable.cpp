/*
 * Answers which chests and tank cards belong to a player rank, and makes offers for the tank-card
 * shop. Chest links come from the record files, while the rank of a card comes from its tank's
 * playerLevel. The card queries share CardsOfRanks, and GetRandomShopSlotItem builds on them: it
 * draws a rarity, looks for a fitting card and then sets count and price by the terms for that
 * rarity.
 */
#include "game/data/gamedb/ChestPlayerRankTable.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/RecordFiles.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/gamedb/WeightedDraw.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {
namespace {

/// The cards of the tanks that become available between the two ranks, in the order of the item table.
std::vector<int> CardsOfRanks(int minRank, int maxRank, bool excludeZeroCardCost) {
    std::vector<int> cards;
    for (const ItemRecord* card : DBManager::itemTable().GetRecordsByType(ItemType::TankCard)) {
        const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(card->id);
        // A card that belongs to no tank has no rank and is left out.
        if (!tank || tank->playerLevel < minRank || tank->playerLevel > maxRank) continue;
        if (!excludeZeroCardCost || card->cardCost > 0) cards.push_back(card->id);
    }
    return cards;
}

}  // namespace

void ChestPlayerRankRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("chestSetting", idChest);
    fields.Required("playerRankSetting", idPlayerRank);
}

ChestPlayerRankTable::ChestPlayerRankTable() : TypedTable("ChestPlayerRank") {
    AddRecords<ChestPlayerRankRecord>(*this, "Settings/DB/ChestPlayerRanks");
}

// Several links may join the same rank and chest, so a chest is added only once, at the place of
// its first link.
std::vector<int> ChestPlayerRankTable::GetChestsByPlayerRank(int playerRank) const {
    std::vector<int> chests;
    for (const ChestPlayerRankRecord& link : Records()) {
        if (link.idPlayerRank == playerRank && std::ranges::count(chests, link.idChest) == 0)
            chests.push_back(link.idChest);
    }
    return chests;
}

int ChestPlayerRankTable::GetPlayerRankByChest(int idChest) const {
    const ChestPlayerRankRecord* first = FindFirst([&](const auto& link) { return link.idChest == idChest; });
    return first ? first->idPlayerRank : DBManager::playerRankTable().GetPlayerRankByChest(idChest);
}

int ChestPlayerRankTable::GetPlayerRankForTank(int idTank) const {
    const TankRecord* tank = DBManager::tankTable().GetRecordById(idTank);
    return tank ? tank->playerLevel : 0;
}

std::vector<int> ChestPlayerRankTable::GetNewTankCardsOnPlayerRank(int playerRank, bool excludeZeroCardCost) const {
    return CardsOfRanks(playerRank, playerRank, excludeZeroCardCost);
}

std::vector<int> ChestPlayerRankTable::GetAllTankCardsOnPlayerRank(int playerRank, bool excludeZeroCardCost) const {
    // The lowest int leaves the range open below: rank 3 gives the cards of rank 3 and of all
    // ranks before it.
    return CardsOfRanks(std::numeric_limits<int>::min(), playerRank, excludeZeroCardCost);
}

std::vector<int> ChestPlayerRankTable::GetTankCardsInRankRange(int minPlayerRank, int maxPlayerRank) const {
    std::vector<int> cards;
    // Going rank by rank sorts the cards by rank; a single CardsOfRanks call would give them in
    // item-table order. Cards that cost nothing are included, and a minimum above the maximum
    // gives an empty list.
    for (int rank = minPlayerRank; rank <= maxPlayerRank; ++rank) {
        std::ranges::copy(GetNewTankCardsOnPlayerRank(rank, false), std::back_inserter(cards));
    }
    return cards;
}

std::optional<ShopSlotContainer> ChestPlayerRankTable::GetRandomShopSlotItem(
    const std::vector<ShopTankGenerationSetting>& shopTankGenerationSettings,
    const ShopTankSlotSetting& shopTankSlotSetting, int playerRank, const std::vector<int>& dublicateItems) const {
    std::vector<int> cards = GetAllTankCardsOnPlayerRank(playerRank, true);
    const ItemRarity rarity = GetRandomRarityInSlot(shopTankSlotSetting);
    // A random starting point lets the search below simply take the first fit and still reach each
    // card. With cards A, B, C, D and an offset of 2 the order is C, D, A, B.
    std::ranges::rotate(cards, cards.begin() + URandom::core().Range(0, static_cast<int>(cards.size())));

    const auto card = std::ranges::find_if(cards, [&](int idItem) {
        // The ids were read from the item table, so the record exists.
        return DBManager::itemTable().GetRecordById(idItem)->rarity == rarity &&
               std::ranges::count(dublicateItems, idItem) == 0 && CheckCorrectTankInShopSlot(idItem);
    });
    const auto terms = std::ranges::find(shopTankGenerationSettings, rarity, &ShopTankGenerationSetting::itemRarity);
    if (card == cards.end() || terms == shopTankGenerationSettings.end()) return std::nullopt;

    // Range leaves out its upper end, hence the + 1. With counts 2 to 4 and a mulCount of 10 the
    // offer holds 20, 30 or 40 cards; at a priceForOne of 5, 30 cards cost 150.
    const int count = URandom::core().Range(terms->minCount, terms->maxCount + 1) * terms->mulCount;
    return ShopSlotContainer{*card, count, count * terms->priceForOne, terms->moneyType};
}

ItemRarity ChestPlayerRankTable::GetRandomRarityInSlot(const ShopTankSlotSetting& shopTankSlotSetting) const {
    const auto* drawn =
        DrawWeighted(shopTankSlotSetting.shopTankSlotItemSettings, &ShopTankSlotItemSetting::weight, URandom::core());
    return drawn ? drawn->itemRarity : ItemRarity::Common;
}

// An item that belongs to no tank passes. For a tank, the item of its next upgrade must have a
// card cost, so a tank that is not owned or has no further upgrade fails.
bool ChestPlayerRankTable::CheckCorrectTankInShopSlot(int idItem) const {
    const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(idItem);
    if (!tank) return true;
    const TankUpgradeTable& upgrades = DBManager::tankUpgradeTable();
    const TankUpgradeRecord* next =
        upgrades.IsTankOwned(tank->id) ? upgrades.GetNextTankUpgradeRecord(tank->id) : nullptr;
    const ItemRecord* price = next ? DBManager::itemTable().GetRecordById(next->idItem) : nullptr;
    return price && price->cardCost != 0;
}

}  // namespace Quorval
