#pragma once

#include <string>

#include "game/data/types/EconomyTypes.h"

namespace Quorval {

enum class MatchMakingResult { Matched, Left, Disconnected };

/// The reports that the analytics service takes from the game and passes on unchanged to its providers.
/// A receiver ignores those that it does not override.
class AnalyticsReports {
public:
    virtual ~AnalyticsReports() = default;

    // Purchases.
    virtual void BuyChestInShop(const std::string& /*chestName*/) {}
    virtual void Revenue(const std::string& /*productId*/, int /*count*/, float /*cost*/) {}
    virtual void Transaction(const std::string& /*productId*/, const std::string& /*currency*/, float /*price*/) {}

    // The collection.
    virtual void GetNewTank(const std::string& /*tankName*/) {}
    virtual void UpgradeTank(const std::string& /*tankName*/, int /*levelUpgrade*/) {}
    virtual void GetChest(const std::string& /*chestName*/) {}
    virtual void OpenChest(const std::string& /*chestName*/) {}
    virtual void GetCards(const std::string& /*tankName*/, int /*count*/, const std::string& /*source*/) {}
    virtual void SkillTreeUpgrade(const std::string& /*skillName*/, const std::string& /*branchName*/, int /*level*/) {}

    // The player.
    virtual void SetUserFirstLoginDate() {}
    virtual void SetUserLastLoginDate() {}
    virtual void SetUserLevel(int /*level*/) {}
    virtual void SetUserExp(int /*exp*/) {}
    virtual void SetUserRaiting(int /*raiting*/) {}
    virtual void SetUserRank(int /*rank*/) {}

    // Battles. `arena` is the code of the arena's item; `withBot` means that the room holds no other player.
    virtual void Matchmaking(int /*waitTime*/, MatchMakingResult /*matchMakingResult*/) {}
    virtual void AddMatchEnter(const std::string& /*arena*/, bool /*withBot*/, int /*rank*/) {}
    virtual void AddMatchFirstSpawn(const std::string& /*arena*/, bool /*withBot*/, int /*rank*/,
                                    const std::string& /*tankName*/) {}
    virtual void AddSpawnTank(const std::string& /*tankName*/, int /*upgradeLevel*/, int /*side*/, bool /*withBot*/,
                              int /*rank*/) {}
    virtual void AddMatchResult(const std::string& /*arena*/, bool /*withBot*/, int /*rank*/) {}
    virtual void AddVictoryArena(const std::string& /*arena*/, int /*side*/, bool /*withBot*/, int /*rank*/) {}
    virtual void AddVictoryTank(const std::string& /*tankName*/, int /*upgradeLevel*/, int /*side*/, bool /*withBot*/,
                                int /*rank*/) {}

    // These two take their figures from `AnalyticState`.
    virtual void PlayerBattleFinish() {}
    virtual void SendTankInfo() {}

    // Currencies. Of a spend, `count` is the lifetime total and `deltaCount` this one's amount.
    virtual void SetCoins(int /*count*/) {}
    virtual void SetGems(int /*count*/) {}
    virtual void AddCoins(int /*count*/, IncomeMoneyReasons /*reason*/) {}
    virtual void AddGems(int /*count*/, IncomeMoneyReasons /*reason*/) {}
    virtual void AddSkillPoints(int /*count*/, IncomeMoneyReasons /*reason*/) {}
    virtual void SpentCoins(int /*count*/, int /*deltaCount*/, OutcomeMoneyReasons /*reason*/) {}
    virtual void SpentGems(int /*count*/, int /*deltaCount*/, OutcomeMoneyReasons /*reason*/) {}
    virtual void SpentSkillPoints(int /*count*/, int /*deltaCount*/, OutcomeMoneyReasons /*reason*/) {}

    // Start-up, the tutorial and videos.
    virtual void GameLoader(int /*step*/) {}
    virtual void GameLoaderMessage(const std::string& /*message*/) {}
    virtual void EnterNameStep() {}
    virtual void TutorialFinish() {}
    virtual void VideoAdsWatch(const std::string& /*source*/, const std::string& /*result*/) {}
};

}  // namespace Quorval
