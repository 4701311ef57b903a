/*
 * Keeps the table of numbers and commands that the panel walks, along with working copies of the
 * player's values. SetValue changes only a working copy; the matching Set command carries it to
 * the user record through EditProfile, which also saves and refreshes. OnPanelVisibilityChanged
 * goes the other way, from the record to the copies. The remaining commands add chests or cards,
 * send a notification or zero a stored preference.
 */
#include "game/devtools/DeveloperOptions.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/online/ads/IAdvertisementService.h"

namespace Quorval {
namespace {

constexpr int RandomCardCount = 10;

IPlayerDataService& PlayerData() {
    return App::Get<IPlayerDataService>();
}

/// Saves the edit, then runs what follows from it, and has the screens show it all at once.
void EditProfile(const std::function<void(UserRecord&)>& edit, const std::function<void()>& afterSave = {}) {
    // A command pressed before the profile is loaded is dropped, not queued.
    if (!UserDBManager::WasInited()) return;
    UserRecord& user = UserDBManager::user().Current();
    edit(user);
    // An edit cannot call off what follows: when SetRank refuses a rank, the record is still saved
    // and the screens updated.
    user.Save();
    if (afterSave) afterSave();
    PlayerData().UpdatePlayerData(true);
}

void AddRandomChest() {
    EditProfile([](const UserRecord& user) {
        const ChestRecord* chest = DBManager::chestTable().GetRandomChest(user.playerLevel);
        const int slot = UserDBManager::user().GetFreeChestSlot();
        // Nothing is placed if the table offers no chest for the player's level or if the slot
        // number is negative.
        if (chest && slot >= 0) UserDBManager::user().SetChestToSlot(slot, chest->id);
    });
}

void AddRandomCards() {
    EditProfile([](const UserRecord&) {
        const auto cards = DBManager::itemTable().GetRecordsByType(ItemType::TankCard);
        // The list is tested before each pick, so an empty one is never picked from. Picks are
        // independent, so the same card can come up several times among the ten.
        for (int i = 0; i < RandomCardCount && !cards.empty(); ++i) {
            PlayerData().AddItemToInventory(Random::Shared().Pick(cards)->id, 1, IncomeItemReasons::Buy);
        }
    });
}

// Only builds the command; the notification goes out when the command is run.
auto Send(NotificationType type) {
    return [type] { App::Notify(type); };
}

// The command keeps the pointer and not a copy of the text, so the key has to outlive the entry.
auto Zero(const char* preference) {
    return [preference] { Runtime::Prefs().SetInt(preference, 0); };
}

}  // namespace

DeveloperOptions::DeveloperOptions() {
    using Ads = IAdvertisementService;
    // Values follow the order of Entry's fields, and those left off take its defaults: Gems steps
    // by 1 and has a `lowest` of 0. Entries of one category must stand together, because the panel
    // writes a heading whenever the category changes. The entries point at this object's members
    // and capture `this`, so they are good only while it stays where it is.
    _entries = {
        {"Cheats", "Coins", {}, &_coins, 0, INT_MAX, 5},
        {"Cheats", "SetCoins", [this] { SetCoins(); }},
        {"Cheats", "Gems", {}, &_gems, 0, INT_MAX},
        {"Cheats", "SetGems", [this] { SetGems(); }},
        {"Cheats", "Rank", {}, &_rank, 1, 50},
        {"Cheats", "SetRank", [this] { SetRank(); }},
        {"Cheats", "Rating", {}, &_rating, 1, 100'000, 20},
        {"Cheats", "SetRating", [this] { SetRating(); }},
        {"Cheats", "SkillPoints", {}, &_skillPoints, 1, 1000},
        {"Cheats", "SetSkillPoints", [this] { SetSkillPoints(); }},
        {"Cheats", "Keys", {}, &_keys, 1, 1000},
        {"Cheats", "SetKeys", [this] { SetKeys(); }},
        {"Commands", "AddRandomChest", AddRandomChest},
        {"Commands", "AddRandomCards", AddRandomCards},
        {"Commands", "CardItemId", {}, &_cardItemId, 1, 1000, 1, 1, false},
        {"Commands", "CardCount", {}, &_cardCount, 1, 1000, 1, 1, false},
        {"Commands", "AddCards", [this] { AddCards(); }},
        {"Battle", "KillEnemyTank", Send(NotificationType::KillEnemyTankCheat)},
        {"Battle", "KillPlayerTank", Send(NotificationType::KillPlayerTankCheat)},
        {"Debug", "TurnOffUI", Send(NotificationType::TurnOffUI)},
        {"Debug", "TurnOnUI", Send(NotificationType::TurnOnUI)},
        {"UI Alpha", "HideUI", Send(NotificationType::HideUI)},
        {"UI Alpha", "ShowUI", Send(NotificationType::ShowUI)},
        {"Clear Free Case Ads Timers", "ClearFreeCaseAdsTimers", Zero(Ads::AdditionalFreeCaseTimeKey)},
        {"Clear Tank Generate Ads Timers", "ClearTankGenerateAdsTimers", Zero(Ads::TankShopGenerateSpeedUpTimeKey)},
        {"Clear Case Open Speed Up Count", "ClearCaseOpenSpeedUpCount", Zero(Ads::CaseOpenSpeedUpCountKey)},
    };
}

// The entry must be a number, since a command has a null `value`. The stepper's min and max play
// no part here: Rank accepts 0 although its stepper starts at 1, while -5 for CardItemId is held
// at 1. Clamping before the cast keeps a larger number from wrapping.
void DeveloperOptions::SetValue(const Entry& entry, long long value) {
    *entry.value = static_cast<int>(std::clamp<long long>(value, entry.lowest, INT_MAX));
    if (entry.announced) OnPropertyChanged(entry.name);
}

void DeveloperOptions::OnPropertyChanged(std::string_view name) {
    PropertyChanged.Emit(name);
}

// Hiding changes nothing. Showing overwrites any number that was stepped but not yet applied by
// its command. The members are assigned directly, so PropertyChanged stays silent, and the panel
// picks them up through the entries' pointers.
void DeveloperOptions::OnPanelVisibilityChanged(bool visible) {
    if (!visible || !UserDBManager::WasInited()) return;
    const UserRecord& user = UserDBManager::user().Current();
    _coins = user.coins;
    _gems = user.gems;
    _skillPoints = user.skillPoints;
    _keys = user.keys;
    _rating = user.playerExp;
    _rank = user.playerLevel;
}

void DeveloperOptions::SetCoins() const {
    EditProfile([this](UserRecord& user) { user.coins = _coins; });
}

void DeveloperOptions::SetGems() const {
    EditProfile([this](UserRecord& user) { user.gems = _gems; });
}

void DeveloperOptions::SetRank() const {
    EditProfile([this](UserRecord& user) {
        // Every screen looks the rank up, so one without a record would break the profile for good.
        if (!DBManager::playerRankTable().GetRecordById(_rank)) return Log::Warning("There is no rank {}", _rank);
        user.playerLevel = _rank;
    });
}

void DeveloperOptions::SetRating() const {
    // The second function runs once the new rating is in the record and saved, and before the
    // screens are updated.
    EditProfile([this](UserRecord& user) { user.playerExp = _rating; },
                [] { UserDBManager::user().UpdateMaxPlayerRaiting(); });
}

void DeveloperOptions::SetSkillPoints() const {
    EditProfile([this](UserRecord& user) { user.skillPoints = _skillPoints; });
}

void DeveloperOptions::SetKeys() const {
    EditProfile([this](UserRecord& user) { user.keys = _keys; });
}

// Leaves the record itself alone and uses EditProfile for its check, save and refresh.
void DeveloperOptions::AddCards() const {
    EditProfile(
        [this](UserRecord&) { PlayerData().AddItemToInventory(_cardItemId, _cardCount, IncomeItemReasons::Cheat); });
}

}  // namespace Quorval
