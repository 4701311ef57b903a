/*
 * Expands packs into rewards, either by one random draw or as a list of all possible contents.
 * PackTable takes the entries from ItemPackTable and calls itself for an entry whose item stands
 * for another pack. Expansion tracks the packs that are open, which ends a loop. Draws also depend
 * on the player's inventory and tank upgrades, so the same pack can have different odds later.
 */
#include "game/data/gamedb/PackTable.h"

#include "engine/core/Log.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/RecordFiles.h"
#include "game/data/gamedb/RewardList.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/gamedb/WeightedDraw.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {
namespace {

// Goes from the item to its tank, to the tank's next upgrade and to that upgrade's item, whose
// `cardCost` decides. If a step finds nothing the answer is false, so things that are not tank
// cards stay in the pack.
bool IsCardThatNoLevelNeeds(int idItem) {
    const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(idItem);
    const TankUpgradeRecord* level = tank ? DBManager::tankUpgradeTable().GetUpgradeToBuy(tank->id) : nullptr;
    const ItemRecord* price = level ? DBManager::itemTable().GetRecordById(level->idItem) : nullptr;
    return price && price->cardCost <= 0;
}

ItemData RewardOf(const ItemPackRecord& entry, int count) {
    // An entry with an item drops its currency, so a reward is never both.
    return {entry.idItem, entry.idItem == 0 ? entry.idMoneyType : MoneyType::None, count};
}

}  // namespace

/// Keeps a pack on the chain of open packs for as long as it lives.
class PackTable::Expansion {
public:
    // The search runs before the push, or each pack would find itself. A cyclic pack is pushed as
    // well, so that the destructor's pop always has its match.
    Expansion(std::vector<int>& chain, int idPack) : chain(chain), cyclic(std::ranges::count(chain, idPack) > 0) {
        if (cyclic) Log::Error("Find cycle link in idPack = {}", idPack);
        chain.push_back(idPack);
    }
    // A copy would pop the chain a second time.
    Expansion(const Expansion&) = delete;
    Expansion& operator=(const Expansion&) = delete;
    ~Expansion() { chain.pop_back(); }

    bool IsCyclic() const { return cyclic; }

private:
    std::vector<int>& chain;
    bool cyclic;
};

void PackRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("item", idItem);
    fields.Required("code", code);
}

PackTable::PackTable() : TypedTable("Pack") {
    AddRecords<PackRecord>(*this, "Settings/DB/Packs");
}

const PackRecord* PackTable::GetRecordByIdItem(int idItem) const {
    return FindFirst([&](const auto& pack) { return pack.idItem == idItem; });
}

std::vector<ItemData> PackTable::GetRandomItemData(int idPack) const {
    const Expansion expansion(_packControList, idPack);
    // If pack 1 holds pack 2 and that holds pack 1 again, the inner pack 1 gives nothing and the
    // outer draws still finish.
    if (expansion.IsCyclic()) return {};
    const ItemPackRecord* entry = DBManager::itemPackTable().GetRandomRecordFromPack(idPack);
    if (!entry) return {};

    const int count = URandom::core().Range(entry->minCount, entry->maxCount + 1);
    const PackRecord* nested = GetRecordByIdItem(entry->idItem);
    if (!nested) return {RewardOf(*entry, count)};
    std::vector<ItemData> rewards;
    // A count of 3 opens the nested pack three times, each with its own draw, instead of tripling
    // one result.
    for (int draw = 0; draw < count; ++draw) ApplyOneListToOther(GetRandomItemData(nested->id), rewards);
    return rewards;
}

std::vector<ItemData> PackTable::GetAllItemData(int idPack, bool excludeZeroCardCost) const {
    // The guard leaves the chain on return, so a pack that appears twice side by side is expanded
    // both times; only one inside itself is cut off.
    const Expansion expansion(_packControList, idPack);
    if (expansion.IsCyclic()) return {};
    std::vector<ItemData> rewards;
    for (const ItemPackRecord* entry : DBManager::itemPackTable().GetAllRecordsFromPack(idPack, excludeZeroCardCost)) {
        if (const PackRecord* nested = GetRecordByIdItem(entry->idItem)) {
            ApplyOneListToOther(GetAllItemData(nested->id, excludeZeroCardCost), rewards);
        } else {
            rewards.push_back(RewardOf(*entry, 1));
        }
    }
    return rewards;
}

void ItemPackRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("pack", idPack);
    fields.Optional("item", idItem);
    fields.Optional("moneyType", idMoneyType);
    fields.Optional("weight", weight);
    fields.Optional("minCount", minCount);
    fields.Optional("maxCount", maxCount);
}

ItemPackTable::ItemPackTable() : TypedTable("ItemPack") {
    AddRecords<ItemPackRecord>(*this, "Settings/DB/ItemPacks");
}

std::vector<const ItemPackRecord*> ItemPackTable::GetAllRecordsFromPack(int idPack, bool excludeZeroCardCost) const {
    return FindAll([&](const auto& entry) {
        return entry.idPack == idPack && !(excludeZeroCardCost && IsCardThatNoLevelNeeds(entry.idItem));
    });
}

const ItemPackRecord* ItemPackTable::GetRandomRecordFromPack(int idPack) const {
    const float heldFactor = GameSettings::Instance().battleRoyaleSettings.mulPresetItemWeightInBox;
    const auto weightOf = [heldFactor](const ItemPackRecord* entry) {
        const bool held = UserDBManager::userInventory().HasItem(entry->idItem);
        // With a weight of 100 and a factor of 1.5, an item the player holds weighs 150 against
        // 100 for the same entry not held.
        return held ? RoundToInt(static_cast<float>(entry->weight) * heldFactor) : entry->weight;
    };
    // Always leaves out cards that the next upgrade doesn't need, even though GetAllItemData can
    // list them. A pack with nothing else draws null, and GetRandomItemData then returns an empty
    // list.
    const auto entries = GetAllRecordsFromPack(idPack, true);
    const auto* drawn = DrawWeighted(entries, weightOf, URandom::core());
    return drawn ? *drawn : nullptr;
}

}  // namespace Quorval
