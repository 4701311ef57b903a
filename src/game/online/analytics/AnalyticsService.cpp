/*
 * Takes the game's reports and passes them to the registered providers. Run subscribes to the user
 * events, and each handler calls the matching report method on the service itself, so events and
 * direct callers share one path through Forward. Most methods only hand on their arguments; a few
 * add the frame rate or change AnalyticState once the reports have been forwarded. OnUpdate keeps
 * a ring of recent frame times, from which that frame rate is worked out.
 */
#include "game/online/analytics/AnalyticsService.h"

#include <numeric>

#include "engine/core/Clock.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/online/analytics/AnalyticState.h"

namespace Quorval {

void AnalyticsService::Run() {
    Service::Run();
    UserEvents& events = UserEvents::Get();
    const auto report = [this](auto& event, auto operation) {
        // The handler outlives this call, so it copies the member pointer instead of referring to
        // the parameter. The report methods are virtual, so calling one through the base class
        // pointer still reaches the override in this service. The value pack lets one helper serve
        // events with different numbers of arguments, which must match the report's parameters in
        // order and type.
        event.Connect(*this, [this, operation](const auto&... values) { (this->*operation)(values...); });
    };
    report(events.onNewTankAdd, &AnalyticsReports::GetNewTank);
    report(events.onTankUpgrade, &AnalyticsReports::UpgradeTank);
    report(events.onFirstLogin, &AnalyticsReports::SetUserFirstLoginDate);
    report(events.onLastLogin, &AnalyticsReports::SetUserLastLoginDate);
    report(events.onSetUserCoins, &AnalyticsReports::SetCoins);
    report(events.onSpentUserCoins, &AnalyticsReports::SpentCoins);
    report(events.onSetUserGems, &AnalyticsReports::SetGems);
    report(events.onSpentUserGems, &AnalyticsReports::SpentGems);
    report(events.onAddUserCoins, &AnalyticsReports::AddCoins);
    report(events.onAddUserGems, &AnalyticsReports::AddGems);
    report(events.onAddUserSkillPoint, &AnalyticsReports::AddSkillPoints);
    report(events.onSetUserExp, &AnalyticsReports::SetUserExp);
    report(events.onSetUserLevel, &AnalyticsReports::SetUserLevel);
    report(events.onAddTankCard, &AnalyticsReports::GetCards);
    report(events.onAddSkill, &AnalyticsReports::SkillTreeUpgrade);
}

// The list keeps the provider's address, so the provider must stay alive while reports can be
// sent. There is no check for duplicates: adding a provider twice lists and initializes it twice.
void AnalyticsService::AddProvider(IAnalyticsProvider& provider) {
    _providers.push_back(&provider);
    provider.initialize();
}

void AnalyticsService::OnUpdate() {
    // Moves on before writing, so the index marks the newest entry and the oldest one is
    // overwritten. With 4 entries the index runs 0, 1, 2, 3, 0.
    _deltaTimeHistoryIndex = (_deltaTimeHistoryIndex + 1) % _deltaTimeHistory.size();
    // Unscaled time keeps frames measurable while a rewarded video holds the time scale at 0.
    _deltaTimeHistory[_deltaTimeHistoryIndex] = Clock::UnscaledDelta();
}

int AnalyticsService::GetAverageFPS() const {
    const float seconds = std::accumulate(_deltaTimeHistory.begin(), _deltaTimeHistory.end(), 0.0f);
    // Divides frames by total time instead of averaging the rates of single frames, so slow frames
    // weigh more. Frames of 0.01 and 0.03 seconds give 2 / 0.04 = 50, where the mean of their
    // rates would be about 67. A total of 0 gives 0 and avoids the division.
    return seconds > 0 ? RoundToInt(static_cast<float>(_deltaTimeHistory.size()) / seconds) : 0;
}

void AnalyticsService::TutorialStep(const std::string& stepName, int stepIndex) {
    // The caller passes only the name and the index; the frame rate is added here, at the moment
    // of the step.
    Forward(&IAnalyticsProvider::TutorialStep, stepName, stepIndex, GetAverageFPS());
}

void AnalyticsService::PlayerBattleFinish() {
    Forward(&AnalyticsReports::PlayerBattleFinish);
    // The flag stays set until GameAnalyticState::Clear, so a later exit from the room can be told
    // from a disconnection.
    AnalyticState::Game().finished = true;
}

void AnalyticsService::SendTankInfo() {
    // An empty name means that there is no tank life to report.
    if (AnalyticState::Tank().tankName.empty()) return;
    Forward(&AnalyticsReports::SendTankInfo);
    // The providers read their figures from AnalyticState, so clearing must come after forwarding.
    // It also empties the name, so a second call sends nothing until a new name is set.
    AnalyticState::Tank().Clear();
}

void AnalyticsService::BuyChestInShop(const std::string& chestName) {
    Forward(&AnalyticsReports::BuyChestInShop, chestName);
}

void AnalyticsService::Revenue(const std::string& productId, int count, float cost) {
    Forward(&AnalyticsReports::Revenue, productId, count, cost);
}

void AnalyticsService::Transaction(const std::string& productId, const std::string& currency, float price) {
    Forward(&AnalyticsReports::Transaction, productId, currency, price);
}

void AnalyticsService::GetNewTank(const std::string& tankName) {
    Forward(&AnalyticsReports::GetNewTank, tankName);
}

void AnalyticsService::UpgradeTank(const std::string& tankName, int levelUpgrade) {
    Forward(&AnalyticsReports::UpgradeTank, tankName, levelUpgrade);
}

void AnalyticsService::GetChest(const std::string& chestName) {
    Forward(&AnalyticsReports::GetChest, chestName);
}

void AnalyticsService::OpenChest(const std::string& chestName) {
    Forward(&AnalyticsReports::OpenChest, chestName);
}

void AnalyticsService::GetCards(const std::string& tankName, int count, const std::string& source) {
    Forward(&AnalyticsReports::GetCards, tankName, count, source);
}

void AnalyticsService::SkillTreeUpgrade(const std::string& skillName, const std::string& branchName, int level) {
    Forward(&AnalyticsReports::SkillTreeUpgrade, skillName, branchName, level);
}

void AnalyticsService::SetUserFirstLoginDate() {
    // The report carries no date, so a provider that needs one has to take it when the call
    // arrives.
    Forward(&AnalyticsReports::SetUserFirstLoginDate);
}

void AnalyticsService::SetUserLastLoginDate() {
    Forward(&AnalyticsReports::SetUserLastLoginDate);
}

void AnalyticsService::SetUserLevel(int level) {
    Forward(&AnalyticsReports::SetUserLevel, level);
}

void AnalyticsService::SetUserExp(int exp) {
    Forward(&AnalyticsReports::SetUserExp, exp);
}

void AnalyticsService::SetUserRaiting(int raiting) {
    Forward(&AnalyticsReports::SetUserRaiting, raiting);
}

void AnalyticsService::SetUserRank(int rank) {
    Forward(&AnalyticsReports::SetUserRank, rank);
}

void AnalyticsService::Matchmaking(int waitTime, MatchMakingResult matchMakingResult) {
    Forward(&AnalyticsReports::Matchmaking, waitTime, matchMakingResult);
}

void AnalyticsService::AddMatchEnter(const std::string& arena, bool withBot, int rank) {
    Forward(&AnalyticsReports::AddMatchEnter, arena, withBot, rank);
}

void AnalyticsService::AddMatchFirstSpawn(const std::string& arena, bool withBot, int rank,
                                          const std::string& tankName) {
    Forward(&AnalyticsReports::AddMatchFirstSpawn, arena, withBot, rank, tankName);
}

void AnalyticsService::AddSpawnTank(const std::string& tankName, int upgradeLevel, int side, bool withBot, int rank) {
    // The level, side, bot flag and rank convert silently into one another, so a swapped pair
    // would still compile. Keep the order of the declaration here and in AddVictoryTank.
    Forward(&AnalyticsReports::AddSpawnTank, tankName, upgradeLevel, side, withBot, rank);
}

void AnalyticsService::AddMatchResult(const std::string& arena, bool withBot, int rank) {
    Forward(&AnalyticsReports::AddMatchResult, arena, withBot, rank);
}

void AnalyticsService::AddVictoryArena(const std::string& arena, int side, bool withBot, int rank) {
    Forward(&AnalyticsReports::AddVictoryArena, arena, side, withBot, rank);
}

void AnalyticsService::AddVictoryTank(const std::string& tankName, int upgradeLevel, int side, bool withBot, int rank) {
    Forward(&AnalyticsReports::AddVictoryTank, tankName, upgradeLevel, side, withBot, rank);
}

void AnalyticsService::SetCoins(int count) {
    Forward(&AnalyticsReports::SetCoins, count);
}

void AnalyticsService::SetGems(int count) {
    Forward(&AnalyticsReports::SetGems, count);
}

void AnalyticsService::AddCoins(int count, IncomeMoneyReasons reason) {
    Forward(&AnalyticsReports::AddCoins, count, reason);
}

void AnalyticsService::AddGems(int count, IncomeMoneyReasons reason) {
    Forward(&AnalyticsReports::AddGems, count, reason);
}

void AnalyticsService::AddSkillPoints(int count, IncomeMoneyReasons reason) {
    Forward(&AnalyticsReports::AddSkillPoints, count, reason);
}

void AnalyticsService::SpentCoins(int count, int deltaCount, OutcomeMoneyReasons reason) {
    // After 200 coins spent earlier, a spend of 50 arrives as count 250 and deltaCount 50.
    Forward(&AnalyticsReports::SpentCoins, count, deltaCount, reason);
}

void AnalyticsService::SpentGems(int count, int deltaCount, OutcomeMoneyReasons reason) {
    Forward(&AnalyticsReports::SpentGems, count, deltaCount, reason);
}

void AnalyticsService::SpentSkillPoints(int count, int deltaCount, OutcomeMoneyReasons reason) {
    Forward(&AnalyticsReports::SpentSkillPoints, count, deltaCount, reason);
}

void AnalyticsService::GameLoader(int step) {
    Forward(&AnalyticsReports::GameLoader, step);
}

void AnalyticsService::GameLoaderMessage(const std::string& message) {
    Forward(&AnalyticsReports::GameLoaderMessage, message);
}

void AnalyticsService::EnterNameStep() {
    Forward(&AnalyticsReports::EnterNameStep);
}

void AnalyticsService::TutorialFinish() {
    Forward(&AnalyticsReports::TutorialFinish);
}

void AnalyticsService::VideoAdsWatch(const std::string& source, const std::string& result) {
    // The advertisement service passes enum member names, such as "doubleReward" and "Finished",
    // so renaming a member changes the reported text. It reports skipped and failed videos too,
    // but not refused shows.
    Forward(&AnalyticsReports::VideoAdsWatch, source, result);
}

}  // namespace Quorval
