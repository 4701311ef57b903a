/*
 * Merges, caps and adjusts reward lists, looking up items, tanks and ownership in the game tables
 * as it goes. ApplyMaxDifferentCards sorts cards into rarity groups and hands a group that is over
 * its cap to CompressData, which keeps the total count of cards. The two steps for new cards swap
 * only the item id of an entry, so its count carries over to the other tank.
 */
#include "game/data/gamedb/RewardList.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/utility/URandom.h"

namespace Quorval {
namespace {

const TankRecord* TankOfCard(const ItemData& entry) {
    return DBManager::tankTable().GetRecordByItemId(entry.idItem);
}

bool IsNewTankCard(const ItemData& entry) {
    const TankRecord* tank = TankOfCard(entry);
    return tank && !DBManager::tankUpgradeTable().IsTankOwned(tank->id);
}

// After the rank check, the item of the next upgrade decides: its cards are of use if it has a
// card cost. When there is no upgrade left to buy, the current one decides instead. A missing
// level or item counts as usable.
bool PlayerCanUseCards(const TankRecord& tank) {
    if (UserDBManager::user().Current().playerLevel < tank.playerLevel) return false;
    const TankUpgradeTable& upgrades = DBManager::tankUpgradeTable();
    const TankUpgradeRecord* level = upgrades.GetUpgradeToBuy(tank.id);
    if (!level) level = upgrades.GetCurrentTankUpgradeRecord(tank.id);
    const ItemRecord* item = level ? DBManager::itemTable().GetRecordById(level->idItem) : nullptr;
    return !item || item->cardCost != 0;
}

/// Of that rarity if there are any, else of all.
std::vector<const TankRecord*> ArsenalTanks(bool owned, ItemRarity preferred) {
    auto tanks = DBManager::tankTable().GetArsenalTankList(owned, preferred, true);
    return tanks.empty() ? DBManager::tankTable().GetArsenalTankList(owned, preferred, false) : tanks;
}

}  // namespace

void ApplyOneListToOther(const std::vector<ItemData>& small, std::vector<ItemData>& main) {
    for (const ItemData& entry : small) {
        const auto same = std::ranges::find_if(main, [&](const ItemData& other) {
            // Currencies match by type alone, while entries without a money type must also share
            // the item. Entries appended earlier in the loop are searched too, so repeats within
            // `small` are summed as well.
            return other.moneyType == entry.moneyType &&
                   (entry.moneyType != MoneyType::None || other.idItem == entry.idItem);
        });
        if (same == main.end()) {
            main.push_back(entry);
        } else {
            same->count += entry.count;
        }
    }
}

std::vector<ItemData> ApplyMaxDifferentCards(const std::vector<ItemData>& itemDatas,
                                             const RarityCaps& maxDifferentCards) {
    struct Group {
        ItemRarity rarity;
        std::vector<ItemData> entries;
    };
    std::vector<ItemData> result;
    std::vector<Group> groups;
    for (const ItemData& entry : itemDatas) {
        // Entries without an item skip the caps and go straight to the result, which puts them
        // ahead of all the groups.
        if (entry.idItem == 0) {
            result.push_back(entry);
            continue;
        }
        const ItemRecord* item = DBManager::itemTable().GetRecordById(entry.idItem);
        const TankRecord* tank = TankOfCard(entry);
        // An entry whose item is unknown is dropped. An item that belongs to no tank stays, since
        // the usability check applies to tank cards only.
        if (!item || (tank && !PlayerCanUseCards(*tank))) continue;
        auto group = std::ranges::find(groups, item->rarity, &Group::rarity);
        // Inserting at the end keeps the groups in the order in which their rarities first appear,
        // and gives back a valid iterator to the new group.
        if (group == groups.end()) group = groups.insert(group, {item->rarity, {}});
        group->entries.push_back(entry);
    }
    for (auto& [rarity, entries] : groups) {
        const int cap = maxDifferentCards.at(static_cast<std::size_t>(rarity));
        // A cap of 0 or less means no limit for that rarity.
        if (cap > 0 && std::ssize(entries) > cap) entries = CompressData(std::move(entries), cap);
        result.insert(result.end(), entries.begin(), entries.end());
    }
    return result;
}

std::vector<ItemData> CompressData(std::vector<ItemData> datas, int count) {
    std::vector<ItemData> kept;
    // Each pick is erased from `datas`, so no entry is drawn twice and what remains afterwards is
    // exactly what was dropped.
    while (std::ssize(kept) < count && !datas.empty()) {
        const auto pick = datas.begin() + URandom::core().Range(0, static_cast<int>(datas.size()));
        kept.push_back(*pick);
        datas.erase(pick);
    }
    // This return also covers a `count` of 0 or less, which would otherwise reach the division
    // below.
    if (kept.empty()) return kept;
    int spare = 0;
    for (const ItemData& dropped : datas) spare += dropped.count;
    // The remainder goes to the first entry so that no card is lost. If entries of 3 and 4 are
    // kept and one of 5 is dropped, each gains 2 and the first gains 1 more, which makes 6 and 6.
    for (ItemData& entry : kept) entry.count += spare / count;
    kept.front().count += spare % count;
    return kept;
}

void ApplyNewTankCardPercent(std::vector<ItemData>& itemDatas, float percent) {
    // The draw comes first, so it uses up a random number even when the list already has a new
    // card.
    if (URandom::gameplay().value() > percent || std::ranges::any_of(itemDatas, IsNewTankCard)) return;
    const auto last = std::find_if(itemDatas.rbegin(), itemDatas.rend(), TankOfCard);
    const ItemRecord* card = last == itemDatas.rend() ? nullptr : DBManager::itemTable().GetRecordById(last->idItem);
    if (!card) return;
    const auto tanks = ArsenalTanks(false, card->rarity);
    if (tanks.empty()) return;
    // The card was looked up by an id from this very list, so the search finds an entry and its
    // result needs no check.
    std::ranges::find(itemDatas, card->id, &ItemData::idItem)->idItem = URandom::gameplay().Pick(tanks)->idItem;
}

void ApplyMaxNewTankCard(std::vector<ItemData>& itemDatas, int maxCount) {
    const std::ptrdiff_t surplus = std::ranges::count_if(itemDatas, IsNewTankCard) - maxCount;
    if (surplus <= 0) return;
    const auto tanks = ArsenalTanks(true, ItemRarity::Common);
    auto next = tanks.begin();
    // Each owned tank is used once at most. With 5 new cards, a maximum of 2 and only 2 owned
    // tanks, the surplus is 3 but just 2 cards change. The loop starts at the front, so the new
    // cards that remain are the later ones.
    const auto end = next + std::min(surplus, std::ssize(tanks));
    for (ItemData& entry : itemDatas) {
        if (next != end && IsNewTankCard(entry)) entry.idItem = (*next++)->idItem;
    }
}

}  // namespace Quorval
