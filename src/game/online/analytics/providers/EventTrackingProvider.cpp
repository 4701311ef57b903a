/*
 * Turns game reports into events and user properties for the event-tracking client. Events record
 * that something happened, while properties describe the user and are set, added to or appended
 * to. Many reports do both. The client is fetched in initialize and used by all other methods
 * without a check, so initialize must run first.
 */
#include "game/online/analytics/providers/EventTrackingProvider.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/online/OnlineSettings.h"

namespace Quorval {
namespace {

// Month comes first and both parts are padded to two digits, so the seventh day of March starts
// "03/07/".
std::string ShortDate(DateTime date) {
    return fmt::format("{:02}/{:02}/{:04}", date.Month(), date.Day(), date.Year());
}

AnalyticsParameters MatchProperties(const std::string& arena, bool withBot, int rank) {
    return {{"Arena", arena}, {"WithBot", withBot}, {"PlayerRank", rank}};
}

}  // namespace

void EventTrackingProvider::initialize() {
    _eventTracking = Use<AnalyticsClients>().eventTracking;
    // Asking for session events makes the logging client write "session_start" during this call.
    _eventTracking->Initialize(OnlineSettings::Instance().eventTrackingApiKey,
                               {.logging = true, .sessionEvents = true});
}

void EventTrackingProvider::BuyChestInShop(const std::string& chestName) {
    _eventTracking->LogEvent("buy_chest_in_shop", {{"Chest", chestName}});
    _eventTracking->AddUserProperty("buy_chest_in_shop_count", 1);
}

void EventTrackingProvider::Revenue(const std::string& productId, int count, float cost) {
    _eventTracking->LogRevenue(productId, count, cost);
    // Each product has its own property, raised by the number bought: three of product X add 3 to
    // "user_product_X".
    _eventTracking->AddUserProperty("user_product_" + productId, count);
    _eventTracking->LogEvent("inapp_product", {{"ProductId", productId}});
}

void EventTrackingProvider::UpgradeTank(const std::string& tankName, int levelUpgrade) {
    _eventTracking->LogEvent("upgrade_tank", {{"Tank", tankName}, {"Upgrade", levelUpgrade}});
    _eventTracking->AddUserProperty("user_upgrade_tank_count", 1);
    // The list gains one entry per upgrade; a tank named Heavy raised to level 3 adds "HeavyUp3".
    _eventTracking->AppendUserProperty("user_upgrade_list", {tankName + "Up" + std::to_string(levelUpgrade)});
}

void EventTrackingProvider::SetUserFirstLoginDate() {
    // Goes through the set-once call, so that a later report does not replace the first date. The
    // event below has no such condition and is logged on every call.
    _eventTracking->SetUserPropertyOnce("first_login_date", ShortDate(Clock::Now()) + " 00:00:00");
    _eventTracking->LogEvent("first_login_date", {{"Date", ShortDate(Clock::UtcNow())}});
}

void EventTrackingProvider::SetUserLevel(int level) {
    // The property holds the latest level, while the event leaves a record of each change.
    // SetUserRank works the same way.
    _eventTracking->SetUserProperty("user_level", level);
    _eventTracking->LogEvent("user_level", {{"Level", level}});
}

void EventTrackingProvider::SetUserRank(int rank) {
    _eventTracking->SetUserProperty("user_rank", rank);
    _eventTracking->LogEvent("user_rank", {{"Rank", rank}});
}

void EventTrackingProvider::AddMatchResult(const std::string& arena, bool withBot, int rank) {
    _eventTracking->LogEvent("user_match_result", MatchProperties(arena, withBot, rank));
}

void EventTrackingProvider::AddMatchEnter(const std::string& arena, bool withBot, int rank) {
    _eventTracking->LogEvent("user_match_enter", MatchProperties(arena, withBot, rank));
}

void EventTrackingProvider::AddMatchFirstSpawn(const std::string& arena, bool withBot, int rank,
                                               const std::string& tankName) {
    // Takes the properties shared by the match events and adds the tank, so all three keep the
    // same keys for arena, bot and rank.
    AnalyticsParameters properties = MatchProperties(arena, withBot, rank);
    properties.emplace_back("TankName", tankName);
    _eventTracking->LogEvent("user_match_first_spawn", properties);
}

// Sets the property to count, replacing the previous value, and ignores the change itself.
// AppMetricsProvider does the opposite and sends only deltaCount.
void EventTrackingProvider::SpentCoins(int count, int /*deltaCount*/, OutcomeMoneyReasons /*reason*/) {
    _eventTracking->SetUserProperty("user_spent_coins", count);
}

void EventTrackingProvider::SpentGems(int count, int /*deltaCount*/, OutcomeMoneyReasons /*reason*/) {
    _eventTracking->SetUserProperty("user_spent_gems", count);
}

void EventTrackingProvider::TutorialStep(const std::string& stepName, int stepIndex, int fps) {
    // Both properties are set before the event, so the user is already marked as being at this
    // step when the event is logged.
    _eventTracking->SetUserProperty("tutorial_step", stepName);
    _eventTracking->SetUserProperty("tutorial_step_index", stepIndex);
    _eventTracking->LogEvent("tutorial_step",
                             {{"TutorialStep", stepName}, {"TutorialStepIndex", stepIndex}, {"FPS", fps}});
}

void EventTrackingProvider::EnterNameStep() {
    // The empty property list is a default argument of IEventTrackingClient, so it is available
    // only when calling through that interface.
    _eventTracking->LogEvent("enter_name");
}

void EventTrackingProvider::GameLoader(int step) {
    _eventTracking->LogEvent("game_loader", {{"Step", step}});
}

void EventTrackingProvider::GameLoaderMessage(const std::string& message) {
    _eventTracking->LogEvent("game_loader_message", {{"Message", message}});
}

void EventTrackingProvider::TutorialFinish() {
    _eventTracking->LogEvent("tutorial_finish");
}

}  // namespace Quorval
