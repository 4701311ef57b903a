/*
 * Declares the provider that sends gameplay, currency and progress events to the app-metrics
 * client. The public overrides choose an event name and its parameters, then hand both to the
 * private Report, directly or through the two currency helpers. Reports that are not overridden
 * keep the behaviour of the base class.
 */
#pragma once

#include "game/framework/core/DIBehaviour.h"
#include "game/online/analytics/IAnalyticsProvider.h"
#include "game/online/analytics/providers/AnalyticsClients.h"

namespace Quorval {

class IBackendService;

/// Reports to the app-metrics service. Every event carries the player's standing, so none is sent before the
/// profile has loaded.
class AppMetricsProvider : public DIBehaviour, public IAnalyticsProvider {
public:
    // Starts the wait for the user id; the other reports do not depend on it having finished.
    void initialize() override;
    void AddMatchFirstSpawn(const std::string& arena, bool withBot, int rank, const std::string& tankName) override;
    void AddCoins(int count, IncomeMoneyReasons reason) override;
    void AddGems(int count, IncomeMoneyReasons reason) override;
    void AddSkillPoints(int count, IncomeMoneyReasons reason) override;
    void SpentCoins(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void SpentGems(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void SpentSkillPoints(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    // Receives the frame rate as every provider does, but does not send it.
    void TutorialStep(const std::string& stepName, int stepIndex, int fps) override;
    void TutorialFinish() override;
    void Matchmaking(int waitTime, MatchMakingResult matchMakingResult) override;
    void PlayerBattleFinish() override;
    void SendTankInfo() override;
    void GetChest(const std::string& chestName) override;
    void OpenChest(const std::string& chestName) override;
    void GetCards(const std::string& tankName, int count, const std::string& source) override;
    void VideoAdsWatch(const std::string& source, const std::string& result) override;
    void SkillTreeUpgrade(const std::string& skillName, const std::string& branchName, int level) override;
    void Transaction(const std::string& productId, const std::string& currency, float price) override;

private:
    Routine Activate();
    // Call only once the profile has loaded.
    AnalyticsParameters GenerateDefaultDict() const;
    // New events should go through here, since this is where the profile check and the common
    // parameters are applied.
    void Report(const char* event, const AnalyticsParameters& parameters) const;
    void ReportIncome(const char* event, int amount, IncomeMoneyReasons reason) const;
    void ReportOutcome(const char* event, int amount, OutcomeMoneyReasons reason) const;

    // Read for each event to tell whether the player is logged in to a social account.
    Inject<IBackendService> _backendService{this};
};

}  // namespace Quorval
