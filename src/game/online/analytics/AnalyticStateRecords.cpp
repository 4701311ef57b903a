// The parts of AnalyticState that read the databases.

#include <algorithm>

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/online/analytics/AnalyticState.h"

namespace Quorval::AnalyticState {
namespace {

// Picks the category label for an item. For a chest it depends on the window that is on top at the
// moment of the call, so the purchase has to be recorded before that window is removed.
const char* CategoryOf(const ItemRecord& item) {
    switch (item.idItemType) {
        case ItemType::TankUpgrade: {
            const TankUpgradeRecord* upgrade = DBManager::tankUpgradeTable().GetRecordByItemId(item.id);
            // Level 0, or no upgrade record at all, means a new tank; level 3 gives
            // "upgrade_tank".
            return upgrade && upgrade->upgradeLevel != 0 ? "upgrade_tank" : "new_tank";
        }
        case ItemType::TankCard: return "buy";
        case ItemType::Chest:
            return std::ranges::count(WindowAnalyticState::SkipTimeWindows, Window().WindowName()) > 0 ? "skip_time"
                                                                                                       : "buy";
        case ItemType::ConvertGemsToCoins: return "convert";
        default: return "Item";
    }
}

}  // namespace

void GameAnalyticState::Clear() {
    finished = false;
    damage = incomingDamage = tankSpawns = battleDuration = kills = softReward = raitingReward = 0;
    // The slot count comes from the player's profile, so without a profile it is 0.
    tankSlots = UserDBManager::HasProfile() ? UserDBManager::user().Current().tankSlotCount : 0;
}

void BuyItemAnalyticState::BuyItem(int itemId, int iCustomCost, int iCustomCardCost, MoneyType iMoneyType, int iCount) {
    ItemRecord = DBManager::itemTable().GetRecordById(itemId);
    cost = iCustomCost;
    cardCost = iCustomCardCost;
    moneyType = iMoneyType;
    count = iCount;
    // An unknown id leaves the record null, and the category falls back to "Item", the same label
    // that item types without a case of their own get.
    category = ItemRecord ? CategoryOf(*ItemRecord) : "Item";
}

}  // namespace Quorval::AnalyticState
