/*
 * Fans the game's reports out to a list of providers. Game code sees only IAnalyticsService, and
 * Forward repeats a call with the same arguments on each provider in the list. The class has no
 * store for past reports, so a provider has to be added before a report is made in order to
 * receive it. Alongside the list it keeps a window of frame times, from which the average frame
 * rate is worked out.
 */
#pragma once

#include <array>
#include <vector>

#include "game/framework/core/Service.h"
#include "game/online/analytics/IAnalyticsProvider.h"
#include "game/online/analytics/IAnalyticsService.h"

namespace Quorval {

/// Passes every report on to its providers. The game adds none, so no report leaves the machine.
class AnalyticsService : public Service, public IAnalyticsService {
public:
    using InjectionAlias = IAnalyticsService;

    using Service::Run;
    // Declaring this overload would hide any other Run inherited from Service, so the using
    // declaration above brings those back into scope.
    void Run() override;

    /// Initialises a provider and reports to it from now on. It must live as long as the service.
    void AddProvider(IAnalyticsProvider& provider);
    /// Over the last 100 frames. Those not yet run count as instant, so it starts too high; 0 before any time passes.
    int GetAverageFPS() const;

    // The provider's version takes a third argument, fps, so this report cannot be passed on with
    // its own two arguments alone.
    void TutorialStep(const std::string& stepName, int stepIndex) override;
    void BuyChestInShop(const std::string& chestName) override;
    void Revenue(const std::string& productId, int count, float cost) override;
    void Transaction(const std::string& productId, const std::string& currency, float price) override;
    void GetNewTank(const std::string& tankName) override;
    void UpgradeTank(const std::string& tankName, int levelUpgrade) override;
    void GetChest(const std::string& chestName) override;
    void OpenChest(const std::string& chestName) override;
    void GetCards(const std::string& tankName, int count, const std::string& source) override;
    void SkillTreeUpgrade(const std::string& skillName, const std::string& branchName, int level) override;
    void SetUserFirstLoginDate() override;
    void SetUserLastLoginDate() override;
    void SetUserLevel(int level) override;
    void SetUserExp(int exp) override;
    void SetUserRaiting(int raiting) override;
    void SetUserRank(int rank) override;
    void Matchmaking(int waitTime, MatchMakingResult matchMakingResult) override;
    void AddMatchEnter(const std::string& arena, bool withBot, int rank) override;
    void AddMatchFirstSpawn(const std::string& arena, bool withBot, int rank, const std::string& tankName) override;
    void AddSpawnTank(const std::string& tankName, int upgradeLevel, int side, bool withBot, int rank) override;
    void AddMatchResult(const std::string& arena, bool withBot, int rank) override;
    void AddVictoryArena(const std::string& arena, int side, bool withBot, int rank) override;
    void AddVictoryTank(const std::string& tankName, int upgradeLevel, int side, bool withBot, int rank) override;
    void PlayerBattleFinish() override;
    void SendTankInfo() override;
    void SetCoins(int count) override;
    void SetGems(int count) override;
    void AddCoins(int count, IncomeMoneyReasons reason) override;
    void AddGems(int count, IncomeMoneyReasons reason) override;
    void AddSkillPoints(int count, IncomeMoneyReasons reason) override;
    void SpentCoins(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void SpentGems(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void SpentSkillPoints(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void GameLoader(int step) override;
    void GameLoaderMessage(const std::string& message) override;
    void EnterNameStep() override;
    void TutorialFinish() override;
    void VideoAdsWatch(const std::string& source, const std::string& result) override;

private:
    void OnUpdate() override;

    // Report is a pointer to a member function, so a virtual method called through it still
    // reaches the provider's own override. The arguments are taken by const reference and not
    // moved, since the same ones go to each provider in turn.
    template <class Report, class... Arguments>
    void Forward(Report report, const Arguments&... arguments) {
        // With an empty list the loop does nothing. A provider held twice would get the report
        // twice.
        for (IAnalyticsProvider* provider : _providers) (provider->*report)(arguments...);
    }

    // Not owned: nothing here deletes them, and Forward uses them without a null check.
    std::vector<IAnalyticsProvider*> _providers;
    // The braces set all 100 slots to zero, so frames not yet run add no time to a sum.
    std::array<float, 100> _deltaTimeHistory{};
    // Valid positions are 0 to 99; indexing std::array with [] does not check this.
    std::size_t _deltaTimeHistoryIndex = 0;
};

}  // namespace Quorval
