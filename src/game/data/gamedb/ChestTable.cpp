/*
 * Loads chests and their parts, and works out a chest's price, contents and count ranges. A chest
 * is made of ChestPackRecord parts, each naming a pack and how many times to take from it.
 * GetChestItems draws real rewards through DrawPart, while GetMinMaxDataFromChest draws nothing
 * and walks the packs, nested ones included, for the least and greatest counts. GetRandomChest
 * picks the chest itself by rank, rarity and weight.
 */
#include "game/data/gamedb/ChestTable.h"

#include "engine/core/Log.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/PackTable.h"
#include "game/data/gamedb/RecordFiles.h"
#include "game/data/gamedb/RewardList.h"
#include "game/data/gamedb/WeightedDraw.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"

namespace Quorval {
namespace {

/// Widens `range` by each entry of the last pack of `chain`, which holds the packs that lead to it.
void WidenByPack(MinMaxData& range, const ChestPackRecord& part, std::vector<int>& chain, MoneyType moneyType) {
    for (const ItemPackRecord* entry : DBManager::itemPackTable().GetAllRecordsFromPack(chain.back(), true)) {
        // An entry without an item counts only if it is in the currency asked for; entries with an
        // item count whatever the currency.
        if (entry->idItem == 0 && entry->idMoneyType != moneyType) continue;
        const PackRecord* nested = DBManager::packTable().GetRecordByIdItem(entry->idItem);
        if (!nested) {
            // The range spans single entries and is not a sum. For a part taken 1 to 3 times,
            // entries of 2 to 5 and 10 to 20 give 2 to 60.
            range = {std::min(range.minCount, entry->minCount * part.minCount),
                     std::max(range.maxCount, entry->maxCount * part.maxCount)};
        } else if (std::ranges::count(chain, nested->id) > 0) {
            // A pack that is already on the way down would recurse without end, so it is logged
            // and skipped. Only the current chain is checked, so two branches may hold the same
            // pack.
            Log::Error("Circle link in pack {}", entry->id);
        } else {
            chain.push_back(nested->id);
            WidenByPack(range, part, chain, moneyType);
            chain.pop_back();
        }
    }
}

/// Takes from the pack of one part of the chest between that part's least and greatest count of times.
template <class Take>
std::vector<ItemData> DrawPart(const ChestPackRecord* part, Take take) {
    std::vector<ItemData> rewards;
    // An unknown part gives no draws. Range leaves out its upper end, so counts of 1 to 3 give
    // one, two or three draws, and each calls `take` anew.
    const int draws = part ? URandom::core().Range(part->minCount, part->maxCount + 1) : 0;
    for (int draw = 0; draw < draws; ++draw) ApplyOneListToOther(take(part->idPack), rewards);
    return rewards;
}

const ItemRecord* ItemOf(const ChestRecord* chest) {
    return chest ? DBManager::itemTable().GetRecordById(chest->idItem) : nullptr;
}

}  // namespace

void ChestRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("itemSetting", idItem);
    fields.Required("chestName", name);
    fields.Optional("weight", weight);
    fields.Required("timeToOpen", timeToOpen);
    fields.Required("prefabName", prefabName);
    fields.Optional("maxCommonDifferentCards", maxCommonDifferentCards);
    fields.Optional("maxRareDifferentCards", maxRareDifferentCards);
    fields.Optional("maxEpicDifferentCards", maxEpicDifferentCards);
    fields.Optional("maxNewTankCards", maxNewTankCards);
    fields.Optional("newCardPercent", newCardPercent);
}

RarityCaps ChestRecord::MaxDifferentCards() const {
    // The entries go by position, so their order must match RarityCaps.
    return {maxCommonDifferentCards, 0, maxRareDifferentCards, maxEpicDifferentCards};
}

std::vector<int> ChestRecord::GetTankCards(bool excludeZeroCardCost) const {
    const ChestPackTable& parts = DBManager::chestPackTable();
    std::vector<ItemData> contents;
    for (const ChestPackRecord* part : parts.GetChestPackRecords(id)) {
        ApplyOneListToOther(parts.GetAllItemData(part->id, excludeZeroCardCost), contents);
    }
    std::vector<int> cards;
    for (const ItemData& entry : contents) {
        const ItemRecord* item = DBManager::itemTable().GetRecordById(entry.idItem);
        // Entries with no item record, such as money, are dropped here along with other kinds of
        // item.
        if (item && item->idItemType == ItemType::TankCard) cards.push_back(item->id);
    }
    return cards;
}

ChestTable::ChestTable() : TypedTable("Chest") {
    AddRecords<ChestRecord>(*this, "Settings/DB/Chests");
}

const ChestRecord* ChestTable::GetRecordByIdItem(int idItem) const {
    return FindFirst([&](const auto& chest) { return chest.idItem == idItem; });
}

// An unknown chest, or one without an item, gives a default Price.
Price ChestTable::GetChestCost(int idChest) const {
    const ItemRecord* item = ItemOf(GetRecordById(idChest));
    return item ? Price{item->idMoneyType, item->cost} : Price{};
}

Price ChestTable::GetChestCostInSlot(int slot) const {
    UserTable& user = UserDBManager::user();
    const ChestRecord* chest = GetRecordById(user.GetChestInSlot(slot));
    if (!chest) return {};
    Price price = GetChestCost(chest->id);
    if (const auto secondsLeft = static_cast<float>(user.GetChestTimerInSlot(slot)); secondsLeft > 0) {
        // The price falls with the time left, but not below 1 while the timer runs. A chest of
        // cost 20 that takes 3600 seconds costs 5 with 900 seconds left; with 60 left the result
        // rounds to 0 and becomes 1. A chest whose timer is not running and that is not ready
        // keeps its full price.
        price.cost = std::max(RoundToInt(secondsLeft * static_cast<float>(price.cost) / chest->timeToOpen), 1);
    } else if (user.IsChestReadyInSlot(slot)) {
        price.cost = 0;
    }
    return price;
}

// Each call draws afresh, so what is shown and what is granted have to come from the same call.
std::vector<ItemData> ChestTable::GetChestItems(int idChest) const {
    const ChestRecord* chest = GetRecordById(idChest);
    if (!chest) return {};
    const ChestPackTable& parts = DBManager::chestPackTable();
    std::vector<ItemData> rewards;
    for (const ChestPackRecord* part : parts.GetChestPackRecords(idChest)) {
        ApplyOneListToOther(parts.GetItemData(part->id), rewards);
    }
    // The limits work on the merged list of all parts, not part by part. The one on new tank cards
    // comes last, so it applies to what the percentage step leaves.
    rewards = ApplyMaxDifferentCards(rewards, chest->MaxDifferentCards());
    ApplyNewTankCardPercent(rewards, chest->newCardPercent);
    ApplyMaxNewTankCard(rewards, chest->maxNewTankCards);
    return rewards;
}

MinMaxData ChestTable::GetMinMaxDataFromChest(int idChest, ChestPackTypes chestPackType, MoneyType moneyType) const {
    // The range starts inside out, so the first entry found sets both ends. If nothing widens it,
    // the maximum stays below the minimum and the result is a default MinMaxData.
    MinMaxData range{100'000'000, 0};
    for (const ChestPackRecord* part : DBManager::chestPackTable().GetChestPackRecords(idChest)) {
        if (part->idChestPackType == chestPackType) range = part->ApplyMinMaxData(range, part->idPack, moneyType);
    }
    return range.maxCount < range.minCount ? MinMaxData{} : range;
}

const ChestRecord* ChestTable::GetRandomChest(int playerRank) const {
    const ItemRarity rarity = UserDBManager::user().GetRandomChestCircleRarity();
    std::vector<const ChestRecord*> ofRank, ofRarity;
    for (const int idChest : DBManager::chestPlayerRankTable().GetChestsByPlayerRank(playerRank)) {
        const ChestRecord* chest = GetRecordById(idChest);
        const ItemRecord* item = ItemOf(chest);
        // A chest without a record or an item is passed over, so only complete ones can be drawn.
        if (!item) continue;
        ofRank.push_back(chest);
        if (item->rarity == rarity) ofRarity.push_back(chest);
    }
    // If the rank has no chest of the wanted rarity, the draw is made from all of the rank's
    // chests; null is left for a rank with none to draw. The result points into a local vector, so
    // the chest pointer is read out of it before returning.
    const auto* drawn = DrawWeighted(ofRarity.empty() ? ofRank : ofRarity, &ChestRecord::weight, URandom::gameplay());
    return drawn ? *drawn : nullptr;
}

void ChestPackRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("chestSetting", idChest);
    fields.Required("packSetting", idPack);
    fields.Required("chestPackType", idChestPackType);
    fields.Optional("minCount", minCount);
    fields.Optional("maxCount", maxCount);
}

MinMaxData ChestPackRecord::ApplyMinMaxData(MinMaxData minMaxData, int pack, MoneyType moneyType) const {
    // The chain starts with the pack itself, so a pack that contains itself is caught as well.
    std::vector<int> chain{pack};
    WidenByPack(minMaxData, *this, chain, moneyType);
    return minMaxData;
}

ChestPackTable::ChestPackTable() : TypedTable("ChestPack") {
    AddRecords<ChestPackRecord>(*this, "Settings/DB/ChestPacks");
}

std::vector<const ChestPackRecord*> ChestPackTable::GetChestPackRecords(int idChest) const {
    return FindAll([&](const auto& part) { return part.idChest == idChest; });
}

// One random take from the pack per draw, so the draws of one part can differ.
std::vector<ItemData> ChestPackTable::GetItemData(int idChestPack) const {
    return DrawPart(GetRecordById(idChestPack),
                    [](int idPack) { return DBManager::packTable().GetRandomItemData(idPack); });
}

// Takes the pack's whole list instead of a random pick, but still as many times as DrawPart draws.
std::vector<ItemData> ChestPackTable::GetAllItemData(int idChestPack, bool excludeZeroCardCost) const {
    return DrawPart(GetRecordById(idChestPack),
                    [&](int idPack) { return DBManager::packTable().GetAllItemData(idPack, excludeZeroCardCost); });
}

}  // namespace Quorval
