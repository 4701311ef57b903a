/*
 * Turns game reports into named events for the app-metrics client. Most of the detail is not in
 * the arguments: it is read from AnalyticState and the loaded user profile at the moment of the
 * call, so callers must fill in that state first. All events pass through Report, which drops them
 * while there is no profile, adds the player's standing and refreshes the user profile before
 * sending the event. Currency changes take one more step, through ReportIncome or ReportOutcome,
 * which set the sign and work out the item concerned. The user id is set separately by a routine
 * started in initialize.
 */
#include "game/online/analytics/providers/AppMetricsProvider.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/core/Format.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/backend/IBackendService.h"

namespace Quorval {
namespace {

// Returns an owned std::string, which is one of the types an AnalyticsValue can hold.
std::string NameOf(auto member) {
    return std::string(EnumName(member));
}

/// "prefix/type number/code" of the item being acquired, or "" when there is none.
std::string AcquiredItemId(const std::string& prefix) {
    // The pointer may be null, when no item is being acquired. With prefix "item", type 2 and code
    // X the result is "item/2/X".
    const ItemRecord* item = AnalyticState::Purchase().ItemRecord;
    return item ? Format("{0}/{1}/{2}", prefix, static_cast<int>(item->idItemType), item->code) : "";
}

// In-app purchases are named by product id, and earned rewards have no item. Any other reason
// falls through to the item being acquired, so a newly added reason is treated that way unless it
// is listed here.
std::string GetItemIdFromIncomeMoneyReasons(IncomeMoneyReasons reason) {
    using enum IncomeMoneyReasons;
    if (reason == IapShop || reason == IapOffer) return "iap/" + AnalyticState::Iap().productId;
    const bool earned = reason == LevelUp || reason == MatchEnd || reason == MatchEndAdv || reason == TrophyRoad;
    return earned ? "" : AcquiredItemId("item");
}

std::string GetItemIdFromOutcomeMoneyReasons(OutcomeMoneyReasons reason) {
    // Compares positions in the enum, both ends included. An enumerator inserted between these two
    // starts to count as an item purchase, and reordering the enum changes the result.
    const bool forItem =
        reason >= OutcomeMoneyReasons::LobbyChestUnlockNow && reason <= OutcomeMoneyReasons::TankUpgrade;
    return forItem ? AcquiredItemId(AnalyticState::Purchase().category) : "";
}

// The sign of change tells income from spending, as both share an event name. The screen is
// whichever window AnalyticState holds when this runs, so it has to be called while that window is
// still the right one.
AnalyticsParameters MoneyParameters(int change, const std::string& category, const std::string& itemId) {
    return {{"value", change},
            {"category", category},
            {"screen", AnalyticState::Window().WindowName()},
            {"item_id", itemId}};
}

IAppMetricsClient::Attributes ProfileAttributes(const UserRecord& user) {
    // The attribute variant holds only double or bool, and an int converts to neither without
    // narrowing, so each number is cast explicitly. The payer flag stays a bool.
    const auto number = [](auto value) { return static_cast<double>(value); };
    return {{"paid_total", number(user.paidTotal)},
            {"battles", number(user.battleCount)},
            {"hard_currency_blance", number(user.gems)},
            {"soft_currency_blance", number(user.coins)},
            {"upgrade_currency_blance", number(user.skillPoints)},
            {"exp", number(user.playerExp)},
            {"level", number(user.playerLevel)},
            {"payer", user.paidTotal > 0}};
}

}  // namespace

void AppMetricsProvider::initialize() {
    // Activate waits over several frames, so initialize returns without the user id necessarily
    // being set.
    Run(Activate());
}

void AppMetricsProvider::AddMatchFirstSpawn(const std::string& arena, bool withBot, int /*rank*/,
                                            const std::string& /*tankName*/) {
    // The game mode comes from AnalyticState, not from the caller, and must be set before the
    // first spawn is reported.
    Report("player_battle_start", {{"map", arena}, {"game_mode", AnalyticState::Game().gameMode}, {"vs_bot", withBot}});
}

// Coins, gems and skill points go out as soft, hard and upgrade currency. Gains and spending use
// the same three event names.
void AppMetricsProvider::AddCoins(int count, IncomeMoneyReasons reason) {
    ReportIncome("soft_currency", count, reason);
}

void AppMetricsProvider::AddGems(int count, IncomeMoneyReasons reason) {
    ReportIncome("hard_currency", count, reason);
}

void AppMetricsProvider::AddSkillPoints(int count, IncomeMoneyReasons reason) {
    ReportIncome("upgrade_currency", count, reason);
}

// Only deltaCount is used. It is passed as a positive amount and ReportOutcome makes it negative.
void AppMetricsProvider::SpentCoins(int /*count*/, int deltaCount, OutcomeMoneyReasons reason) {
    ReportOutcome("soft_currency", deltaCount, reason);
}

void AppMetricsProvider::SpentGems(int /*count*/, int deltaCount, OutcomeMoneyReasons reason) {
    ReportOutcome("hard_currency", deltaCount, reason);
}

void AppMetricsProvider::SpentSkillPoints(int /*count*/, int deltaCount, OutcomeMoneyReasons reason) {
    ReportOutcome("upgrade_currency", deltaCount, reason);
}

void AppMetricsProvider::TutorialStep(const std::string& stepName, int stepIndex, int /*fps*/) {
    // Index and name are joined into a single value, because TutorialFinish sends its "finish"
    // under the same "step" key.
    Report("tutorial", {{"step", Format("{0:00}_{1}", stepIndex, stepName)}});
}

void AppMetricsProvider::TutorialFinish() {
    Report("tutorial", {{"step", "finish"}});
}

void AppMetricsProvider::Matchmaking(int waitTime, MatchMakingResult matchMakingResult) {
    Report("matchmaking", {{"wait_time", waitTime},
                           {"game_mode", AnalyticState::Game().gameMode},
                           {"result", NameOf(matchMakingResult)}});
}

// Everything is taken from the battle state as it stands, so this must be called after the result
// and rewards are filled in and before the state is reset for another battle.
void AppMetricsProvider::PlayerBattleFinish() {
    const auto& battle = AnalyticState::Game();
    Report("player_battle_finish", {{"damage", battle.damage},
                                    {"incoming_damage", battle.incomingDamage},
                                    {"tank_spawns", battle.tankSpawns},
                                    {"slots", battle.tankSlots},
                                    {"duration", battle.battleDuration},
                                    {"finish_reason", NameOf(battle.userBattleFinishReason)},
                                    {"game_mode", battle.gameMode},
                                    {"kills", battle.kills},
                                    {"map", battle.mapName},
                                    {"map_side", battle.mapSide},
                                    {"player_result", battle.victory},
                                    {"soft_reward", battle.softReward},
                                    {"end_type", NameOf(battle.gameEndType)},
                                    {"vs_bot", battle.withBot},
                                    {"rating_reward", battle.raitingReward}});
}

// The lifetime is measured up to this call, so it should be made when the tank's life ends: a
// start at 12.0 and a clock at 47.6 give 35.6, sent as 36. The abilities count from 1 in the event
// but from 0 in the array.
void AppMetricsProvider::SendTankInfo() {
    const auto& tank = AnalyticState::Tank();
    Report("tank_spawn", {{"damage", tank.damage},
                          {"incoming_damage", tank.incomingDamage},
                          {"ability1_uses", tank.abilityUses[0]},
                          {"ability2_uses", tank.abilityUses[1]},
                          {"ability3_uses", tank.abilityUses[2]},
                          {"tank_name", tank.tankName},
                          {"tank_level", tank.tankLevel},
                          {"lifetime", RoundToInt(Clock::Time() - tank.startLifeTime)},
                          {"shots_fired", tank.shotsFired},
                          {"shots_hit", tank.shotsHit}});
}

void AppMetricsProvider::GetChest(const std::string& chestName) {
    // Report makes the same check, but its arguments are built before it is entered, and the free
    // slot count below already needs the profile.
    if (!UserDBManager::HasProfile()) return;
    Report("chest_get", {{"source", AnalyticState::Window().WindowName()},
                         {"chest_slots", UserDBManager::user().GetFreeChestSlotCount()},
                         {"type", chestName}});
}

void AppMetricsProvider::OpenChest(const std::string& chestName) {
    Report("chest_open", {{"type", chestName}});
}

void AppMetricsProvider::GetCards(const std::string& tankName, int count, const std::string& source) {
    Report("cards_get", {{"tank_name", tankName}, {"cards_count", count}, {"source", source}});
}

void AppMetricsProvider::VideoAdsWatch(const std::string& source, const std::string& result) {
    Report("video_ads_watch", {{"result", result}, {"placement", source}});
}

void AppMetricsProvider::SkillTreeUpgrade(const std::string& skillName, const std::string& branchName, int level) {
    Report("mastery_upgrade", {{"mastery_tree", branchName}, {"mastery_name", skillName}, {"mastery_level", level}});
}

void AppMetricsProvider::Transaction(const std::string& productId, const std::string& currency, float price) {
    Report("transaction", {{"inapp_id", productId}, {"currency", currency}, {"price", price}});
}

// Checks once per frame until the profile exists and has a backend id. The order of the test
// matters: the record is read only once HasProfile is true.
Routine AppMetricsProvider::Activate() {
    while (!UserDBManager::HasProfile() || UserDBManager::user().Current().backendId.empty()) co_await NextFrame();
    // The record is looked up again after the wait and not held by reference across frames.
    Use<AnalyticsClients>().appMetrics->SetUserProfileId(UserDBManager::user().Current().backendId);
}

// Needs a loaded profile, which Report checks before calling. The values are read afresh for each
// event, so they show the standing at that moment.
AnalyticsParameters AppMetricsProvider::GenerateDefaultDict() const {
    const UserRecord& user = UserDBManager::user().Current();
    return {{"level", user.playerLevel},
            {"exp", user.playerExp},
            {"profileID", user.backendId},
            {"battles", user.battleCount},
            {"paid_total", user.paidTotal},
            {"region", user.networkRegion},
            {"social", _backendService->IsLoggedInSocial() ? "sn" : ""},
            {"clan_status", false},
            {"payer", user.paidTotal > 0}};
}

void AppMetricsProvider::Report(const char* event, const AnalyticsParameters& parameters) const {
    // Early events are dropped, not queued for later.
    if (!UserDBManager::HasProfile()) return;
    AnalyticsParameters all = GenerateDefaultDict();
    // Appends without looking for duplicates, so an event key equal to a default one, such as
    // "level", would be sent twice. None of the events here reuses a default key.
    all.insert(all.end(), parameters.begin(), parameters.end());
    IAppMetricsClient& client = *Use<AnalyticsClients>().appMetrics;
    // The profile goes first, so the service has the current standing by the time the event
    // arrives.
    client.ReportUserProfile(ProfileAttributes(UserDBManager::user().Current()));
    client.ReportEvent(event, all);
}

void AppMetricsProvider::ReportIncome(const char* event, int amount, IncomeMoneyReasons reason) const {
    // Zero and negative amounts send nothing. A gain of 50 is sent as value 50.
    if (amount > 0) Report(event, MoneyParameters(amount, NameOf(reason), GetItemIdFromIncomeMoneyReasons(reason)));
}

void AppMetricsProvider::ReportOutcome(const char* event, int amount, OutcomeMoneyReasons reason) const {
    // Spending 50 is sent as value -50. The test is on the amount before the sign is changed, so
    // callers must not pass it already negated.
    if (amount > 0) Report(event, MoneyParameters(-amount, NameOf(reason), GetItemIdFromOutcomeMoneyReasons(reason)));
}

}  // namespace Quorval
