#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/storage/WriteableDBRecord.h"

namespace Quorval {

struct DBFieldInfo;

/// The player's profile. Balances, rating and slots change through `UserTable`; a date of 0 ticks is "not set".
struct UserRecord : WriteableDBRecord {
    static constexpr int NoLeaderBoardPosition = std::numeric_limits<int>::max();

    int coins = 0;
    int gems = 0;
    int keys = 0;
    int keysInBankCount = 0;
    DateTime lastRestoreKeyTime;  ///< UTC. The key bank's refill counts from here.
    int skillPoints = 0;          ///< Earned in total: spending does not lower it.
    std::string playerName;
    int playerLevel = 0;  ///< The rank.
    int playerExp = 0;    ///< The rating.
    int maxPlayerRaiting = 0;
    int tankSlotCount = 0;
    int winLoseCount = 0;  ///< Wins in a row, or losses in a row as a negative number.
    int winCount = 0;
    int destroyEnemyTankCount = 0;
    int maxLeaderBoardPosition = 0;  ///< The best so far, counted from 0, or `NoLeaderBoardPosition`.
    float musicVolume = 0;
    float sfxVolume = 0;

    bool firstInitDone = false;
    bool firstInitInventoryDone = false;
    bool firstInitKeyBank = false;
    int launchCount = 0;
    std::string firstInitVersion;
    DateTime tableCreateTime;  ///< Local time.
    int qualityLevel2 = 0;
    float lookSensor = 0;
    int tankSorting = 0;  ///< A `HangarTankSort`.

    // Lifetime statistics.
    int totalSpentSkillPoints = 0;
    int totalGotCoins = 0;
    int totalGotGems = 0;
    int totalGotKeys = 0;
    int totalSpentCoins = 0;
    int totalSpentGems = 0;
    int totalSpentKeys = 0;
    int totalGotServerCoins = 0;
    int totalGotServerGems = 0;
    int totalGotGameCoins = 0;
    int totalGotAdGems = 0;
    int totalAdRewards = 0;
    float paidTotal = 0;

    // Tank upgrade ids, 0 for an empty slot. The battle slots are a copy of the current deck.
    int idTankUpgradeSlot0 = 0;
    int idTankUpgradeSlot1 = 0;
    int idTankUpgradeSlot2 = 0;
    int currentStorageSlot = 0;  ///< The current deck.
    int idTankUpgradeStorageSlot00 = 0;
    int idTankUpgradeStorageSlot01 = 0;
    int idTankUpgradeStorageSlot02 = 0;
    int idTankUpgradeStorageSlot10 = 0;
    int idTankUpgradeStorageSlot11 = 0;
    int idTankUpgradeStorageSlot12 = 0;
    int idTankUpgradeStorageSlot20 = 0;
    int idTankUpgradeStorageSlot21 = 0;
    int idTankUpgradeStorageSlot22 = 0;

    // Chest ids, 0 for an empty slot, and dates in UTC.
    int idChestSlot0 = 0;
    int idChestSlot1 = 0;
    int idChestSlot2 = 0;
    int idChestSlot3 = 0;
    DateTime idChestStartOpenTimeSlot0;
    DateTime idChestStartOpenTimeSlot1;
    DateTime idChestStartOpenTimeSlot2;
    DateTime idChestStartOpenTimeSlot3;
    DateTime shopTankSlotsGenerationDate;
    DateTime shopFreeChestOpenDate;

    int idLevel = 0;  ///< The chosen arena.
    int tutorialBattleCount = 0;
    int completeTutorialStages = 0;
    int lastTutorialStep = -1;
    std::string offerOptions;  ///< JSON, kept by the offers service.
    std::string backendId;
    bool profileWasCheckedOnServer = false;
    int battleCount = 0;
    std::string networkRegion;
    int chestCircleIndex = 0;
    bool disableMagnetAim = false;
    int tankCrew = 0;

    static std::vector<DBFieldInfo> Columns();
};

}  // namespace Quorval
