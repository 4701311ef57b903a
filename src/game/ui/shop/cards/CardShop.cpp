/*
 * Keeps the stock of the tank-card shop current. The renewal time is worked out from the stored
 * date of the last draw, and an overdue renewal replaces all slots at once. Restock does that
 * first and then mends single slots, so it never repairs stock that is about to be thrown away.
 */
#include "game/ui/shop/cards/CardShop.h"

#include "engine/core/Clock.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval::CardShop {

TimeSpan TimeToRenewal() {
    const DateTime renewed = UserDBManager::user().Current().shopTankSlotsGenerationDate;
    return renewed.AddSeconds(GameSettings::Instance().shopTankSlotUpdateTimeInSeconds) - Clock::UtcNow();
}

bool RenewIfDue() {
    // Exactly zero does not count as due yet.
    if (TimeToRenewal() >= TimeSpan{}) return false;
    UserDBManager::userTankShopSlotTable().GenerateAllSlots(GameSettings::Instance());
    return true;
}

std::vector<const UserTankShopSlotRecord*> Restock(int slotCount) {
    RenewIfDue();
    UserTankShopSlotTable& table = UserDBManager::userTankShopSlotTable();
    const auto* rank = DBManager::playerRankTable().GetRecordById(UserDBManager::user().Current().playerLevel);
    // A level without a rank record opens no slots.
    const int open = rank ? rank->tankCardShopSlotCount : 0;

    std::vector<const UserTankShopSlotRecord*> shown;
    std::vector<int> used;
    for (int slot = 1; slot <= slotCount; ++slot) {
        UserTankShopSlotRecord* record = table.GetObjectById(slot);
        if (record && !DBManager::chestPlayerRankTable().CheckCorrectTankInShopSlot(record->idItem)) {
            // Emptied rather than skipped, so that the branch below can draw a new card if the
            // slot is open.
            record->Change([&] { record->idItem = 0; });
        }
        if (record && record->idItem > 0) {
            used.push_back(record->idItem);
        } else if (slot <= open) {
            // The draw counts slots from 0, so slot 1 is passed as 0.
            const bool filled = table.GenerateTankInSlot(GameSettings::Instance(), slot - 1, slotCount, used);
            record = filled ? table.GetObjectById(slot) : nullptr;
        }
        if (record) shown.push_back(record);
    }
    return shown;
}

}  // namespace Quorval::CardShop
