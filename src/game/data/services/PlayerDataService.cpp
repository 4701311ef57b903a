/*
 * Reads and changes the player's profile through the tables of `UserDBManager`, and tells bound
 * screens when to redraw. `initialize` hooks up the failure alerts first; `Run` then starts a
 * routine that waits for the database before it connects to the table signals and counts the
 * launch. Money changes come back through those signals, while a new name calls the handlers
 * directly. What a chest or a rank granted is left in the inherited hand-off fields for a later
 * screen. A changed backend id starts a second routine, which lets the player choose between the
 * device's progress and the cloud's.
 */
#include "game/data/services/PlayerDataService.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/locale/LocaleConst.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserMissionTable.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/UserProfileScreenVO.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/online/backend/IBackendService.h"
#include "game/online/notifications/ILocalNotificationService.h"

namespace Quorval {
namespace {

UserRecord& Profile() {
    return UserDBManager::user().Current();
}

// Both arguments deduce `Value`, so the value must have exactly the field's type; `SetCurrentSort`
// casts its enum to int for this.
template <class Value>
void Store(Value UserRecord::*field, const Value& value) {
    Profile().Change([&] { Profile().*field = value; });
}

/// For state outside the tables that a transaction is about to change.
template <class Value>
void RestoreOnRollback(Value& value) {
    // Call this before the change, because `before` is copied here. `value` is held by reference
    // and must outlive the transaction.
    UserDBManager::OnRollback([&value, before = value] { value = before; });
}

// A missing key and a member that is not an array both give null, so callers need one test.
std::optional<Json> FindArray(const Json& object, std::string_view key) {
    const auto member = object.Find(key);
    return member && member->IsArray() ? member : std::nullopt;
}

}  // namespace

PlayerDataService::PlayerDataService() = default;
PlayerDataService::~PlayerDataService() = default;

void PlayerDataService::initialize(INotificationDispatcher& dispatcher) {
    Service::initialize(dispatcher);
    UserEvents::Get().onSaveFailed.Connect(*this, &PlayerDataService::OnSaveFailed);
    // This is a plain callback that holds `this`, so `OnDestroy` has to clear it.
    Runtime::Prefs().onFailure = [this] { OnSaveFailed(); };
    subscribe(NotificationType::MissionTargetComplete, &PlayerDataService::OnMissionTargetComplete);
}

void PlayerDataService::Run() {
    Service::Run();
    UpdatePlayerData(false);
    Run(WaitForSubscribe());
}

// No table is touched before the database is up. The signals are connected ahead of the
// transaction, so that changes made by the first run's grants are heard too.
Routine PlayerDataService::WaitForSubscribe() {
    co_await Until(UserDBManager::WasInited);

    UserTable& user = UserDBManager::user();
    user.onMoneyUpdate.Connect(*this, [this](const UserRecord&) { UpdatePlayerData(false); });
    user.onSkillPointsChange.Connect(*this, [this] { UpdatePlayerData(false); });
    // A later grant replaces an earlier one that no screen has picked up.
    UserEvents::Get().onRankGrant.Connect(*this, [this](RankGrant grant) { RankUpGrant = grant; });
    UserDBManager::userInventory().onNewTankListUpdate.Connect(*this,
                                                               [this] { notify(NotificationType::NewTankListUpdate); });
    // The count commits together with the first run's grants, so they can be neither lost nor repeated.
    UserDBManager::Transact([this] { CountLaunch(); });
}

// Must run inside a transaction. The count is tested before it is raised: 0 means a first run and
// becomes 1, so the next launch skips the grants.
void PlayerDataService::CountLaunch() {
    UserRecord& user = Profile();
    const bool isFirstRun = user.launchCount == 0;
    // Only a new profile can hold the 0 of a field never written; later a 0 is first place, and first place is kept.
    if (isFirstRun) {
        user.maxLeaderBoardPosition = UserRecord::NoLeaderBoardPosition;
        GrantStartCards();
    }
    AddSaturating(user.launchCount, 1);
    user.Save();
}

// The cards go in before the decks are filled, because `PutIntoAllDecks` skips a tank without a
// current upgrade. Only the first entry of the list goes into the decks; an empty list grants
// nothing.
void PlayerDataService::GrantStartCards() {
    const auto& startCards = _gameSettings->TanksCardsOnStart;
    for (const TankCardsItem& cards : startCards) {
        AddItemToInventory(cards.cardId, cards.count, IncomeItemReasons::FirstItemOnDataBaseInit);
    }
    if (!startCards.empty()) PutIntoAllDecks(startCards.front().cardId);
    // `PutIntoAllDecks` leaves the last deck selected, so the first is selected again.
    SetCurrentDeck(0);
}

// Takes the id of the card item, not of the tank, and finds the tank by its `idItem`.
// `SetPlayerTankToSlot` has no deck argument, so each deck has to be selected before its slot 0 is
// filled.
void PlayerDataService::PutIntoAllDecks(int idCardItem) {
    for (const TankRecord* tank : _dbDataService->GetTankList(TankPlaceTypes::Hangar)) {
        const TankUpgradeRecord* upgrade = _dbDataService->GetCurrentTankUpgradeByTankId(tank->id);
        if (tank->idItem != idCardItem || !upgrade) continue;

        for (int deck = 0; deck < UserTable::DeckCount; ++deck) {
            SetCurrentDeck(deck);
            SetPlayerTankToSlot(upgrade->id, 0);
        }
    }
}

void PlayerDataService::OnMissionTargetComplete(MissionTargetTypes type) {
    UserDBManager::userMissionTargetTable().AddTargetType(type, 1);
}

int PlayerDataService::Rank() const {
    return Profile().playerLevel;
}

int PlayerDataService::Rating() const {
    return Profile().playerExp;
}

int PlayerDataService::Coins() const {
    return Profile().coins;
}

int PlayerDataService::Gems() const {
    return Profile().gems;
}

int PlayerDataService::Keys() const {
    return Profile().keys;
}

int PlayerDataService::SkillPoints() const {
    return UserDBManager::user().UnspentSkillPoints();
}

std::string PlayerDataService::PlayerName() const {
    return Profile().playerName;
}

// No signal connected in `WaitForSubscribe` covers the name, so the handlers are called from here.
void PlayerDataService::SetPlayerName(const std::string& name) {
    Store(&UserRecord::playerName, name);
    UpdatePlayerData(false);
}

std::string PlayerDataService::BackendId() const {
    return Profile().backendId;
}

// The old id is read before it is overwritten. Going from empty to "a" only stores the id, from
// "a" to "b" also starts the cloud check, and from "a" to "a" does nothing.
void PlayerDataService::SetBackendId(const std::string& id) {
    const std::string oldId = BackendId();
    if (id == oldId) return;

    Store(&UserRecord::backendId, id);
    if (!oldId.empty()) Run(CheckUserProfile());
}

int PlayerDataService::SelectedIdLevel() const {
    return Profile().idLevel;
}

void PlayerDataService::SetSelectedIdLevel(int idLevel) {
    Store(&UserRecord::idLevel, idLevel);
}

HangarTankSort PlayerDataService::CurrentSort() const {
    // A stored number that matches no sort order falls back to sorting by rank.
    return EnumFromInt<HangarTankSort>(Profile().tankSorting).value_or(HangarTankSort::Rank);
}

void PlayerDataService::SetCurrentSort(HangarTankSort sort) {
    Store(&UserRecord::tankSorting, static_cast<int>(sort));
}

int PlayerDataService::CompletedTutorialStages() const {
    return Profile().completeTutorialStages;
}

void PlayerDataService::MarkProfileCheckedOnServer() {
    Profile().profileWasCheckedOnServer = true;
    Profile().Save();
}

int PlayerDataService::SlotCount() const {
    return Profile().tankSlotCount;
}

int PlayerDataService::CurrentDeck() const {
    return Profile().currentStorageSlot;
}

// Goes through the table rather than `Store`, since selecting a deck also fills the battle slots.
// `CheckNewSlots` relies on this when it selects the current deck again.
void PlayerDataService::SetCurrentDeck(int deck) {
    UserDBManager::user().SetCurrentTankStorage(deck);
}

std::vector<int> PlayerDataService::TankList() const {
    const UserRecord& user = Profile();
    return {user.idTankUpgradeSlot0, user.idTankUpgradeSlot1, user.idTankUpgradeSlot2};
}

// Keeps the order and length of `TankList`, so an index means the same slot in both lists.
std::vector<const TankRecord*> PlayerDataService::TankRecordsDataList() const {
    std::vector<const TankRecord*> tanks;
    for (const int idTankUpgrade : TankList()) tanks.push_back(_dbDataService->GetTankRecordByUpgradeId(idTankUpgrade));
    return tanks;
}

void PlayerDataService::SetPlayerTankToSlot(int tankUpgradeId, int slot) {
    UserDBManager::user().SetPlayerTankToSlot(tankUpgradeId, slot);
}

std::vector<int>& PlayerDataService::NewTanksList() {
    return UserDBManager::userInventory().newTankList;
}

int PlayerDataService::CrewCount() const {
    return Profile().tankCrew;
}

// The extra one is a crew member that no item stands for. With 3 crew items the limit is 4, and
// counts of 1 to 3 make `ItemCrew` ask for `TankCrew2` to `TankCrew4`.
int PlayerDataService::MaxCrewCount() const {
    return DBManager::itemTable().GetCountOfType(ItemType::TankCrew) + 1;
}

const ItemRecord* PlayerDataService::ItemCrew() const {
    if (CrewCount() >= MaxCrewCount()) return nullptr;
    return DBManager::itemTable().GetRecordByCodeType("TankCrew" + std::to_string(CrewCount() + 1), ItemType::TankCrew);
}

// The bound handlers are not called here; they follow from the table's `onMoneyUpdate`.
void PlayerDataService::AddResource(MoneyType type, int count, IncomeMoneyReasons reason) {
    UserDBManager::user().AddMoney(type, count, reason);
}

void PlayerDataService::AddItemToInventory(int itemId, int count, IncomeItemReasons reason) {
    // True means that the cards unlocked a tank, so the item has a tank record to look up below.
    // Other items end here.
    if (!_dbDataService->AddItemToInventoryAndCheckIsNew(itemId, count, reason)) return;

    RestoreOnRollback(BoxOpenNewTanksList);
    BoxOpenNewTanksList.push_back(DBManager::tankTable().GetRecordByItemId(itemId)->id);
}

void PlayerDataService::GrantChestRewards(const std::vector<ItemData>& rewards, IncomeMoneyReasons moneyReason,
                                          IncomeItemReasons itemReason) {
    UserDBManager::Transact([&] {
        // Both copies are taken before the lists are overwritten, so a failed grant leaves the
        // hand-off as it was.
        RestoreOnRollback(BoxOpenRewardList);
        RestoreOnRollback(BoxOpenNewTanksList);
        BoxOpenRewardList = rewards;
        // `AddItemToInventory` appends to this list, so without the clearing an earlier chest's
        // tanks would be revealed again.
        BoxOpenNewTanksList.clear();
        for (const ItemData& reward : rewards) {
            // An item id above 0 makes the reward an item, otherwise it is money: id 7 with count
            // 20 adds 20 of item 7, while id 0 with `Gems` and count 5 adds 5 gems.
            if (reward.idItem > 0) {
                AddItemToInventory(reward.idItem, reward.count, itemReason);
            } else {
                AddResource(reward.moneyType, reward.count, moneyReason);
            }
        }
    });
}

// Only compares and never spends. A balance equal to the cost is enough: 50 gems pay a price of
// 50, while 49 give false and, with `showDialog`, open the shop at the bank tab.
bool PlayerDataService::IsEnough(Price price, bool showDialog) {
    const auto check = [&](int balance, InstantShopTab tab) {
        if (balance >= price.cost) return true;
        if (showDialog) Dialogs::Show(ViewName::InstantShopScreen, DialogCreationOptions::None, tab);
        return false;
    };
    switch (price.moneyType) {
        case MoneyType::Coins: return check(Coins(), InstantShopTab::Exchange);
        case MoneyType::Gems: return check(Gems(), InstantShopTab::Bank);
        case MoneyType::Keys: return check(Keys(), InstantShopTab::Keys);
        default: return true;
    }
}

// The alert does not affect the result, which is false with or without it.
bool PlayerDataService::IsEnoughSkillPoints(int skillPoints, bool showDialog) {
    if (SkillPoints() >= skillPoints) return true;
    if (showDialog) {
        Dialogs::Alert({.Title = _localeService->GetString(LocaleConst::NOT_ENOUGH_SKILL_POINTS),
                        .Body = _localeService->GetString(LocaleConst::YOURE_OUT_OF_SKILLS_POINTS),
                        .PositiveButtonText = _localeService->GetString(LocaleConst::OK)});
    }
    return false;
}

void PlayerDataService::AddPlayerDataBinding(Behaviour& owner, PlayerDataHandler handler) {
    PlayerDataBinding.Connect(owner, handler);
    // The first call draws the present state without waiting for a change. The handler must not be
    // empty, or this call throws.
    handler(false);
}

void PlayerDataService::RemovePlayerDataBinding(Behaviour& owner) {
    PlayerDataBinding.Disconnect(owner);
}

void PlayerDataService::UpdatePlayerData(bool instant) {
    PlayerDataBinding.Emit(instant);
    notify(NotificationType::UpdateNotifyIcons);
}

Routine PlayerDataService::CheckUserProfile() {
    // Raised before the wait below, which would otherwise end at once and look for a profile not
    // yet fetched.
    UserDBManager::checkingUserProfileOnServer() = true;
    Run(UserDBManager::CheckUserProfileOnServer(*this, *_backendService));
    while (UserDBManager::checkingUserProfileOnServer()) co_await NextFrame();

    const auto profile = UserDBManager::FetchedProfile();
    const auto users = profile ? FindArray(*profile, "User") : std::nullopt;
    // Without a fetched profile or its "User" array there is nothing to choose from. An empty
    // array still opens the screen, but with no old user record.
    if (!users) co_return;

    UserProfileScreenVO choice;
    choice.OnSelectNewProgress = [this] { OnSelectNewProgress(); };
    choice.OnSelectOldProgress = [this] { OnSelectOldProgress(); };
    // "New" is the progress on this device, passed as pointers to the live tables; "old" is the
    // fetched cloud profile.
    choice.NewProgressUserTable = &UserDBManager::user();
    choice.NewProgressUserInventoryTable = &UserDBManager::userInventory();
    if (users->Size() > 0 && users->Items().front().IsObject()) choice.OldProgressUserTable = users->Items().front();
    choice.OldProgressUserInventoryTable = FindArray(*profile, "UserInventory");
    Dialogs::Show(ViewName::UserProfileScreen, DialogCreationOptions::NoShroud, choice);
}

void PlayerDataService::OnSelectNewProgress() {
    UserDBManager::checkingUserProfileOnServer() = false;
    Store(&UserRecord::profileWasCheckedOnServer, true);
}

// If the cloud profile cannot be applied, the device's progress stays and the offers are not read
// again.
void PlayerDataService::OnSelectOldProgress() {
    if (UserDBManager::ApplyUserProfile()) {
        // The offers in memory still belong to the former profile, so they are reloaded before the
        // screens redraw.
        _offersService->InitOfferOptions();
        UpdatePlayerData(true);
    }
    // Comes last, so that the mark is stored in whichever profile is current after the choice.
    OnSelectNewProgress();
}

void PlayerDataService::RemoveAndSetLocalNotifications() {
    ILocalNotificationService& reminders = *_localNotificationService;
    // Cancelling first keeps repeated calls from piling up duplicates. Without a profile the
    // device is left with no reminders.
    reminders.CancelAllLocalNotification();
    if (!UserDBManager::HasProfile()) return;

    // With a wait of 14400 seconds, a chest opened at 10:00 has 3 hours left at 11:00. At 15:00
    // the result is minus 1 hour, and no reminder is set.
    const TimeSpan untilFreeChest =
        Profile().shopFreeChestOpenDate.AddSeconds(_gameSettings->shopChestFreeTimeInSeconds) - Clock::UtcNow();
    if (untilFreeChest >= TimeSpan{}) reminders.AddNotification(LocalNotificationType::FreeChestReady, untilFreeChest);

    const UserMissionTable& missions = UserDBManager::userMissionTable();
    constexpr int Daily = UserMissionTable::DailyGroup;
    // A reminder is set only while the daily group has neither an active nor a complete mission.
    if (!missions.IsMissionCompleteByGroup(Daily) && !missions.IsMissionActiveByGroup(Daily)) {
        reminders.AddNotification(LocalNotificationType::NewDailyMission, missions.GetTimeToNextMission(Daily));
    }
    reminders.AddNotification(LocalNotificationType::NextDayLaunch24, TimeSpan::FromHours(24));
    reminders.AddNotification(LocalNotificationType::NextDayLaunch48, TimeSpan::FromHours(48));
}

// Reminders are set on leaving and cancelled on return, so they appear only while the player is
// away.
void PlayerDataService::OnApplicationPause(bool paused) {
    if (!_localNotificationService) return;
    if (paused) {
        RemoveAndSetLocalNotifications();
    } else {
        _localNotificationService->CancelAllLocalNotification();
    }
}

// `std::exchange` returns the old flag: the first failure sees false and shows the alert, and
// later ones return until it is closed. The database and the preferences share this flag.
// `WhileAlive` keeps a late close from touching a destroyed service.
void PlayerDataService::OnSaveFailed() {
    // One alert for a run of failures, such as every save while the disk stays full.
    if (std::exchange(_saveFailureShown, true)) return;
    Dialogs::Alert({
        .CloseDelegate = WhileAlive(*this, [this](AlertCloseResult, const Payload&) { _saveFailureShown = false; }),
        .Title = _localeService->GetString(LocaleConst::SAVE_ERROR_TITLE),
        .Body = _localeService->GetString(LocaleConst::SAVE_ERROR_MESSAGE),
        .PositiveButtonText = _localeService->GetString(LocaleConst::OK),
    });
}

void PlayerDataService::OnDestroy() {
    Runtime::Prefs().onFailure = nullptr;
    UserDBManager::Shutdown();
    if (_localNotificationService) RemoveAndSetLocalNotifications();
}

}  // namespace Quorval
