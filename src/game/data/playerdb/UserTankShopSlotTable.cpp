/*
 * Fills the tank-card shop with random offers and sells them. The player's rank decides how many
 * slots are open and is passed on to the draw; slots beyond that number are emptied. A full
 * refresh shares one list of drawn items between the slots to keep offers different, while a
 * single redraw builds that list from the other open slots. A sale marks the record as bought, and
 * the next offer written to it makes it available again.
 */
#include "game/data/playerdb/UserTankShopSlotTable.h"

#include "engine/core/Clock.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {
namespace {

int PlayerRank() {
    return UserDBManager::user().Current().playerLevel;
}

// A rank missing from the table opens no slots, so a refresh then empties all of them.
int OpenSlotCount() {
    const PlayerRankRecord* rank = DBManager::playerRankTable().GetRecordById(PlayerRank());
    return rank ? rank->tankCardShopSlotCount : 0;
}

// Indexes the slot settings unchecked; GenerateTankInSlot tests the range before it calls this.
std::optional<ShopSlotContainer> Draw(const GameSettings& settings, int slot, const std::vector<int>& avoidedItems) {
    return DBManager::chestPlayerRankTable().GetRandomShopSlotItem(
        settings.shopTankGenerationSetting, settings.shopTankSlotSettings[slot], PlayerRank(), avoidedItems);
}

void Offer(UserTankShopSlotRecord& record, const ShopSlotContainer& offer) {
    record.Change([&] {
        record.idItem = offer.idItem;
        record.count = offer.count;
        record.totalPrice = offer.totalPrice;
        record.idMoneyType = offer.moneyType;
        record.buyed = false;
    });
}

}  // namespace

std::vector<DBFieldInfo> UserTankShopSlotRecord::Columns() {
    return {
        Column("idItem", &UserTankShopSlotRecord::idItem),
        Column("count", &UserTankShopSlotRecord::count),
        Column("totalPrice", &UserTankShopSlotRecord::totalPrice),
        Column("idMoneyType", &UserTankShopSlotRecord::idMoneyType),
        Column("buyed", &UserTankShopSlotRecord::buyed),
    };
}

void UserTankShopSlotTable::GenerateAllSlots(const GameSettings& settings) {
    UserDBManager::Transact([&] {
        // Grows with each successful draw, so a later slot avoids the items of the earlier ones.
        std::vector<int> offeredItems;
        for (int slot = 0; slot < std::ssize(settings.shopTankSlotSettings); ++slot) {
            GenerateTankInSlot(settings, slot, OpenSlotCount(), offeredItems);
        }
        UserRecord& user = UserDBManager::user().Current();
        user.shopTankSlotsGenerationDate = Clock::UtcNow();
        user.Save();
    });
}

bool UserTankShopSlotTable::GenerateTankInSlot(const GameSettings& settings, int slot, int slotCount,
                                               std::vector<int>& dublicateItems) {
    if (slot < 0 || slot >= std::ssize(settings.shopTankSlotSettings)) return false;

    // Slots count from 0 and record ids from 1, so slot 0 is stored under id 1.
    UserTankShopSlotRecord& record = FillSlot(slot + 1);
    if (slot >= slotCount) {
        Offer(record, {});
        return false;
    }
    auto offer = Draw(settings, slot, dublicateItems);
    // The second draw drops the list of avoided items: a repeated item is preferred to no new
    // offer.
    if (!offer) offer = Draw(settings, slot, {});
    if (!offer) {
        record.Save();  // It keeps its earlier offer, but may only just have been made.
        return false;
    }

    Offer(record, *offer);
    dublicateItems.push_back(offer->idItem);
    return true;
}

// Redrawing slot 1 of three open slots avoids the items of records 1 and 3. The slot's own item is
// left out of the list, so it may be drawn again.
bool UserTankShopSlotTable::GenerateTankInSlot(const GameSettings& settings, int slot) {
    const int slotCount = OpenSlotCount();
    std::vector<int> offeredItems;
    for (int other = 0; other < slotCount; ++other) {
        const UserTankShopSlotRecord* record = GetObjectById(other + 1);
        if (record && other != slot) offeredItems.push_back(record->idItem);
    }
    return GenerateTankInSlot(settings, slot, slotCount, offeredItems);
}

UserTankShopSlotRecord& UserTankShopSlotTable::FillSlot(int slotIndex) {
    UserTankShopSlotRecord* record = GetObjectById(slotIndex);
    return record ? *record : MakeNewObject(slotIndex);
}

bool UserTankShopSlotTable::BuySlot(int slotIndex) {
    UserTankShopSlotRecord* record = GetObjectById(slotIndex);
    if (!record || record->buyed || record->idItem <= 0) return false;

    bool bought = false;
    // Payment and the bought mark belong to one transaction, and the mark is set only if BuyItem
    // succeeds. A refused purchase leaves the offer open.
    UserDBManager::Transact([&] {
        bought = UserDBManager::user().BuyItem(record->idItem, record->totalPrice, 0, record->idMoneyType,
                                               record->count, OutcomeMoneyReasons::ShopSlotTank);
        if (!bought) return;
        record->buyed = true;
        record->Save();
    });
    return bought;
}

}  // namespace Quorval
