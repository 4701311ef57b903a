/*
 * Declares an analytics provider that takes the game's events, such as purchases, matches,
 * spending and tutorial steps, through the `IAnalyticsProvider` interface, so that a caller needs
 * to know nothing of the tracking service.
 */
#pragma once

#include "game/framework/core/DIBehaviour.h"
#include "game/online/analytics/IAnalyticsProvider.h"
#include "game/online/analytics/providers/AnalyticsClients.h"

namespace Quorval {

/// Reports to the event-tracking service.
class EventTrackingProvider : public DIBehaviour, public IAnalyticsProvider {
public:
    void initialize() override;
    void BuyChestInShop(const std::string& chestName) override;
    void Revenue(const std::string& productId, int count, float cost) override;
    void UpgradeTank(const std::string& tankName, int levelUpgrade) override;
    void SetUserFirstLoginDate() override;
    void SetUserLevel(int level) override;
    void SetUserRank(int rank) override;
    void AddMatchResult(const std::string& arena, bool withBot, int rank) override;
    void AddMatchEnter(const std::string& arena, bool withBot, int rank) override;
    void AddMatchFirstSpawn(const std::string& arena, bool withBot, int rank, const std::string& tankName) override;
    void SpentCoins(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void SpentGems(int count, int deltaCount, OutcomeMoneyReasons reason) override;
    void TutorialStep(const std::string& stepName, int stepIndex, int fps) override;
    void EnterNameStep() override;
    void GameLoader(int step) override;
    void GameLoaderMessage(const std::string& message) override;
    void TutorialFinish() override;

private:
    // Null until something assigns it, since the class declares no constructor that fills it; a
    // method that reports through it needs it set first. Ownership is shared, so the client lives
    // on while another holder remains.
    std::shared_ptr<IEventTrackingClient> _eventTracking;
};

}  // namespace Quorval
