/*
 * Pays the local player for a finished match inside profile transactions, and remembers the
 * amounts for the result screen. Grant comes first and fills the figures that the two offers build
 * on: Double repeats its coins and keys, and UnlockChestNow sells the chest that AwardChest could
 * not store. The player data service also keeps the old rank and the won chest.
 */
#include "game/ui/battle/result/MatchPayout.h"

#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/core/App.h"
#include "game/online/notifications/ILocalNotificationService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/result/MatchOutcome.h"

namespace Quorval {
namespace {

IPlayerDataService& PlayerData() {
    return App::Get<IPlayerDataService>();
}

/// The second battle of a tutorial is its last.
void CountTutorialBattle(const ITutorialService& tutorial) {
    UserRecord& profile = UserDBManager::user().Current();
    profile.Change([&] {
        // Counted up first, then compared: 0 becomes 1 and returns, 1 becomes 2 and finishes the
        // tutorial. Later battles do not match again.
        if (++profile.tutorialBattleCount != 2) return;
        profile.completeTutorialStages = 3;
        profile.lastTutorialStep = tutorial.TutorialStep;
    });
}

}  // namespace

void MatchPayout::Grant(const MatchOutcome& outcome) {
    const ITutorialService& tutorial = App::Get<ITutorialService>();
    UserTable& user = UserDBManager::user();
    IPlayerDataService& playerData = PlayerData();
    // The rank has to be read before AddExp below can change it.
    playerData.OldRank = playerData.Rank();
    playerData.BattleChestReward = playerData.BattleChestUnlockedNowReward = nullptr;
    playerData.BattleChestRewardSlot = -1;

    UserDBManager::Transact([&] {
        // If the transaction is undone, the amounts noted here go back to zero, so the screen
        // shows nothing that was not paid.
        UserDBManager::OnRollback([this] { *this = {}; });
        if (tutorial.IsTutorialRun) CountTutorialBattle(tutorial);
        user.AddExp(outcome.reward.exp, outcome.isWinner);
        _rewardMoneyCount = outcome.reward.softCurrency;
        playerData.AddCoins(_rewardMoneyCount, IncomeMoneyReasons::MatchEnd);
        // The number the bank gives is kept, not the one in the reward, so that Double and the
        // screen use what was paid.
        _rewardKeyCount = user.GetKeysFromBank(outcome.reward.keys, App::Get<ILocalNotificationService>());
        user.AddKeys(_rewardKeyCount, IncomeMoneyReasons::MatchEnd);
        // Read after CountTutorialBattle: in the second tutorial battle the stage is already 3, so
        // an MVP gets gems there.
        if (outcome.isMvp && !(tutorial.IsTutorialRun && user.Current().completeTutorialStages == 1)) {
            _gems = GameSettings::Instance().MVP_Goldreward;
            playerData.AddGems(_gems, IncomeMoneyReasons::MatchEnd);
        }
        if (outcome.isWinner && !tutorial.IsTutorialRun) AwardChest();
    });
}

void MatchPayout::AwardChest() {
    _chestRecord = DBManager::chestTable().GetRandomChest(PlayerData().Rank());
    if (!_chestRecord) return;
    const int slot = UserDBManager::user().GetFreeChestSlot();
    // With no slot free the chest is not stored but priced, which is what opens the offer in
    // UnlockChestNow.
    if (slot < 0) {
        _unlockNowPrice = DBManager::chestTable().GetChestCost(_chestRecord->id);
        return;
    }
    // Stored now, so that closing the game loses nothing; the lobby only shows it flying there.
    UserDBManager::user().SetChestToSlot(slot, _chestRecord->id);
    // The service is told only after the commit, so it does not name a chest whose slot was rolled
    // back.
    UserDBManager::AfterCommit([chest = _chestRecord, slot] {
        PlayerData().BattleChestReward = chest;
        PlayerData().BattleChestRewardSlot = slot;
    });
}

bool MatchPayout::Double() {
    if (_doubled) return false;
    UserDBManager::Transact([this] {
        PlayerData().AddCoins(_rewardMoneyCount, IncomeMoneyReasons::MatchEndAdv);
        UserDBManager::user().AddKeys(_rewardKeyCount, IncomeMoneyReasons::MatchEnd);
    });
    // The figures now hold both payments: 50 coins granted twice read 100.
    _rewardMoneyCount *= 2;
    _rewardKeyCount *= 2;
    return _doubled = true;
}

bool MatchPayout::UnlockChestNow() {
    // Payment and contents share one transaction, and a false from BuyItem ends it before anything
    // is granted.
    const bool bought = _unlockNowPrice && UserDBManager::Transact([this] {
                            if (!UserDBManager::user().BuyItem(_chestRecord->idItem, _unlockNowPrice->cost, 0,
                                                               _unlockNowPrice->moneyType, 1,
                                                               OutcomeMoneyReasons::ResultChestUnlockNow)) {
                                return false;
                            }
                            PlayerData().GrantChestRewards(DBManager::chestTable().GetChestItems(_chestRecord->id),
                                                           IncomeMoneyReasons::LobbyChestUnlockNow,
                                                           IncomeItemReasons::LobbyChestUnlockNow);
                            return true;
                        });
    if (!bought) return false;
    // Clearing the price withdraws the offer, so a second call buys nothing.
    _unlockNowPrice.reset();
    PlayerData().BattleChestUnlockedNowReward = _chestRecord;
    return true;
}

}  // namespace Quorval
