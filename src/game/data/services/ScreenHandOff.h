#pragma once

#include <string>
#include <vector>

#include "game/data/types/EconomyTypes.h"
#include "game/data/types/LobbyTypes.h"

namespace Quorval {

struct ChestRecord;
struct TankRecord;
struct TankUpgradeRecord;

/// What one screen leaves for another to pick up. None of it is saved.
struct ScreenHandOff {
    // The selected tanks.
    const TankRecord* ArsenalTankRecord = nullptr;
    const TankRecord* HangarTankRecord = nullptr;
    const TankRecord* HangarLastOpenedTankRecord = nullptr;
    std::vector<const TankRecord*> HangarSortedTankList;

    // The last battle.
    std::vector<const TankRecord*> EnemyTankRecordsDataList;
    std::vector<const TankUpgradeRecord*> EnemyTankUpgradeRecordsDataList;
    /// The rank before it, or -1 once a change of rank has been shown.
    int OldRank = -1;
    /// What the ranks that it reached for the first time granted.
    RankGrant RankUpGrant;
    bool NewTrophy = false;
    bool LastWinnerState = false;
    bool IsNewLevel = false;
    /// The won chest that has yet to fly into `BattleChestRewardSlot`.
    const ChestRecord* BattleChestReward = nullptr;
    const ChestRecord* BattleChestUnlockedNowReward = nullptr;
    int BattleChestRewardSlot = 0;

    /// What the next chest-opening screen reveals, and the ids of the tanks that it unlocked.
    std::vector<ItemData> BoxOpenRewardList;
    std::vector<int> BoxOpenNewTanksList;

    /// Skill codes.
    std::vector<std::string> AvailableSkillsList;
    Quorval::ShopTab ShopTab = Quorval::ShopTab::Tanks;
    Quorval::LeaderboardTab LeaderboardTab = Quorval::LeaderboardTab::Global;
    Quorval::MainMenuTab MainMenuTab = Quorval::MainMenuTab::Lobby;
    std::string UserAvatarUrl;
    bool ShowOfferOnStartup = true;
};

}  // namespace Quorval
