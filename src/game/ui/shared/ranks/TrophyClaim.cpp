/*
 * Pays out trophy road rewards and free chests. ClaimTrophy checks the state, then grants and
 * marks the reward within one transaction. Grant chooses a single kind of payment, and the visible
 * effects are queued with AfterCommit, so they wait until the data has been committed.
 */
#include "game/ui/shared/ranks/TrophyClaim.h"

#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/notifications/FlyResourcesVO.h"
#include "game/online/analytics/AnalyticState.h"

namespace Quorval {

namespace {

void Fly(NotificationType fly, int count, int cardId = 0) {
    // Captured by value, because this runs after Fly has returned.
    UserDBManager::AfterCommit([=] { App::Notify(fly, FlyResourcesVO{.Count = count, .CardId = cardId}); });
}

// A tank card goes into the inventory. For other items the chest table is asked, and a chest is
// opened at once instead of being stored.
void GrantItem(const RaitingRewardRecord& reward) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(reward.idItem);
    if (item && item->idItemType == ItemType::TankCard) {
        App::Get<IPlayerDataService>().AddItemToInventory(item->id, reward.addItemCount, IncomeItemReasons::TrophyRoad);
        Fly(NotificationType::StartFlyCards, reward.addItemCount, item->id);
    } else if (const ChestRecord* chest = DBManager::chestTable().GetRecordByIdItem(reward.idItem)) {
        GrantFreeChest(*chest, IncomeMoneyReasons::ShopFreeChest, IncomeItemReasons::ShopFreeChest);
        UserDBManager::AfterCommit([chest] {
            // The ranks screen is closed first, and then the lobby is told to open the chest.
            Dialogs::Close(ViewName::RanksScreen, true);
            App::Notify(NotificationType::OpenContainerFromLobby, chest);
        });
    }
}

// Only the first kind that matches is paid, with items ahead of coins, gems, keys and skill
// points. Keys give way to skill points on the ranks screen: a reward with 5 keys and 10 skill
// points pays the keys on the levels screen and the skill points on the ranks screen.
void Grant(const RaitingRewardRecord& reward, ClaimPlace place) {
    constexpr auto Reason = IncomeMoneyReasons::TrophyRoad;
    IPlayerDataService& player = App::Get<IPlayerDataService>();
    const bool onLevels = place == ClaimPlace::LevelsScreen;

    if (reward.addItemCount > 0) {
        GrantItem(reward);
    } else if (reward.addCoins > 0) {
        Fly(NotificationType::StartFlyCoins, reward.addCoins);
        player.AddCoins(reward.addCoins, Reason);
    } else if (reward.addGems > 0) {
        Fly(NotificationType::StartFlyGems, reward.addGems);
        player.AddGems(reward.addGems, Reason);
    } else if (reward.addKeys > 0 && (onLevels || reward.addSkillPoints <= 0)) {
        if (onLevels) Fly(NotificationType::StartFlyKeys, reward.addKeys);
        player.AddKeys(reward.addKeys, Reason);
        // The reference is to the service itself, not to a local, so it still holds after Grant
        // has returned.
        UserDBManager::AfterCommit([&player] { player.UpdatePlayerData(true); });
    } else if (reward.addSkillPoints > 0) {
        Fly(NotificationType::StartFlySP, reward.addSkillPoints);
        UserDBManager::user().AddSkillPoints(reward.addSkillPoints, Reason);
    }
}

}  // namespace

void ClaimTrophy(const RaitingRewardRecord& reward, ClaimPlace place) {
    UserRaitingRewardTable& road = UserDBManager::userRaitingReward();
    // A repeated claim stops here, as does one for a reward not reached yet, so nothing is paid
    // twice.
    if (road.GetState(reward.id) != UserRaitingRewardTable::RaitingRewardStates::NotComplete) return;
    UserDBManager::Transact([&] {
        Grant(reward, place);
        road.Complete(reward.id);
    });
    App::Notify(NotificationType::UpdateNotifyIcons);
}

void GrantFreeChest(const ChestRecord& chest, IncomeMoneyReasons moneyReason, IncomeItemReasons itemReason) {
    // Reported with zero amounts and no currency, since nothing is paid.
    AnalyticState::Purchase().BuyItem(chest.idItem, 0, 0, MoneyType::None, 1);
    App::Get<IPlayerDataService>().GrantChestRewards(UserDBManager::user().GetItemsFromFreeChest(chest.id), moneyReason,
                                                     itemReason);
}

}  // namespace Quorval
