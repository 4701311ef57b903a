/*
 * Fills the lobby's first tab from the player's data and turns its taps and notifications into
 * battles, dialogs and offers. onAppInitialized makes the subscriptions and starts AfterBattle,
 * which waits a frame and then works through what the last battle left in the player data service.
 * That service is the shared state: fields such as BattleChestReward, OldRank and LastWinnerState
 * decide which step runs. The chest slots, the crew count and the offer button are each redrawn
 * whole by one method, so a notification can call that method again at any time.
 */
#include "game/ui/lobby/battletab/BattleScreen.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/PlayerRankTable.h"
#include "game/data/gamedb/RaitingRewardTable.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IOffersService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/OffersSettings.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/utility/URandom.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/RecentArenas.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/lobby/battletab/OfferLobbyButton.h"
#include "game/ui/lobby/battletab/RateUsSchedule.h"
#include "game/ui/shared/chests/CaseShopItemNew.h"
#include "game/ui/shared/chests/ChestFlyAnimation.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {

const Registered<BattleScreen> registered;

// Shop slots are numbered from 1 in OnRankUp, so this is also the last slot number asked for.
constexpr int TankCardShopSlots = 4;

// The chests that are sold for keys.
constexpr int SmallKeyChest = 2;
// Takes the place of SmallKeyChest in InitChests while the tutorial runs. LargeKeyChest is offered
// in both cases.
constexpr int TutorialKeyChest = 4;
constexpr int LargeKeyChest = 1;

}  // namespace

void BattleScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("toBattleButton", _toBattleButton);
    fields.Required("ratingButton", _ratingButton);
    fields.Required("leaderboardButton", _leaderboardButton);
    fields.Required("levelsButton", _levelsButton);
    fields.Required("profileButton", _profileButton);
    fields.Required("crewButton", _crewButton);
    fields.Required("arenaButton", _arenaButton);
    fields.Required("boxItems", _boxItems);
    fields.Required("caseShopItemPrefab", _caseShopItemNewPrefab);
    fields.Required("caseShopItemContainer", _caseShopItemNewContainer);
    fields.Required("chestFlyAnimation", chestFlyAnimation);
    fields.Required("mapItem", _mapItem);
    fields.Required("offerButtonHolder", _offerButtonHolder);
    fields.Required("trophyNotifyIcon", _trophyNotifyIcon);
    fields.Required("notifyIcon", _notifyIcon);
    fields.Required("crewCountText", _crewCountText);
    fields.Required("crewBuyPlusOneLabel", _crewBuyPlusOneLabel);
    fields.Required("playerNameText", _playerNameText);
    fields.Required("playerLevelIcon", _playerLevelIcon);
    fields.Required("levelItem", _levelItem);
}

// The subscriptions come first, and each names a method that can also be called directly.
// InitMapItem and InitCrews run here as well, because a notification only reports later changes.
void BattleScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    _playerDataService->MainMenuTab = MainMenuTab::Lobby;
    _playerDataService->SetCurrentDeck(0);

    subscribe(NotificationType::UpdateCaseSlots, &BattleScreen::InitChests);
    subscribe(NotificationType::ChangedSelectedLevelId, &BattleScreen::InitMapItem);
    subscribe(NotificationType::TryShowChestFlyAnimation, &BattleScreen::OnScreenClosed);
    subscribe(NotificationType::UpdateOffersView, &BattleScreen::UpdateOffersView);
    subscribe(NotificationType::UpdateCrewInfo, &BattleScreen::InitCrews);
    dispatch(NotificationType::SwitchToLobbyCamera);

    _playerDataService->AddPlayerDataBinding(*this, [this](bool) { UpdatePlayerData(); });
    InitMapItem();
    InitCrews();
    // AfterBattle begins by waiting for the next frame, so the rest of this method, with its
    // question about an unfinished room, runs before any battle result is handled.
    Run(AfterBattle());
    if (_tutorialService->IsTutorialRun) dispatch(NotificationType::ShowNextStepMainMenuTutorial);
    CheckRankTrophyNotification();
    dispatch(NotificationType::ChangePlayerTankForSlot, 0);
    _mapItem->Self().SetActive(false);
    CheckForRoomToken();
}

void BattleScreen::OnMessage(std::string_view name) {
    if (name == "OnAnimationEnd") IsAnimationPlay = false;
}

void BattleScreen::SetButtonListeners() {
    // The view is captured by value, since the parameter is long gone when the button is tapped.
    const auto opens = [this](const Ref<Button>& button, ViewName view) {
        OnTap(button, [view] { Dialogs::Show(view); });
    };
    opens(_ratingButton, ViewName::RanksScreen);
    opens(_leaderboardButton, ViewName::LeaderboardScreen);
    opens(_profileButton, ViewName::ProfileDialog);
    opens(_crewButton, ViewName::CrewInfoScreen);
    opens(_arenaButton, ViewName::ChooseLevelScreen);
    OnTap(_toBattleButton, &BattleScreen::OnToBattleButtonClick);
    OnTap(_levelsButton, [] {
        dispatch(NotificationType::CloseAllDialogsInMainMenu);
        dispatch(NotificationType::OpenLevelsMenu);
    });
}

void BattleScreen::UpdatePlayerData() {
    const int level = _playerDataService->PlayerLevel();
    InitChests();
    _levelItem->SetLevel(level);
    _levelItem->SetRewards();
    _playerNameText->SetLiteral(_playerDataService->PlayerName());
    Ranks::ShowIcon(*_playerLevelIcon, level);
}

// Rebuilds both chest areas. The list is cleared together with the container's children, so
// CaseLobbyItems does not keep references to the items destroyed here. This runs on
// UpdateCaseSlots and from UpdatePlayerData.
void BattleScreen::InitChests() {
    _caseLobbyItems.clear();
    _caseShopItemNewContainer->DestroyChildren();
    AddChestShopItem(_tutorialService->IsTutorialRun ? TutorialKeyChest : SmallKeyChest);
    AddChestShopItem(LargeKeyChest);

    for (const Ref<LobbyBoxItem>& box : _boxItems) {
        // A won chest that has yet to land is already assigned to its slot. Passing 0 shows that
        // slot as empty until BattleChestReward is cleared and the slots are drawn again. With a
        // reward for slot 2, only the box whose Index is 2 is held back.
        const bool inTheAir =
            _playerDataService->BattleChestReward && _playerDataService->BattleChestRewardSlot == box->Index;
        box->SetChest(inTheAir ? 0 : UserDBManager::user().GetChestInSlot(box->Index));
    }
}

void BattleScreen::AddChestShopItem(int chestId) {
    auto& item = Instantiate(_caseShopItemNewPrefab, _caseShopItemNewContainer.Get()).Require<CaseShopItemNew>();
    // The callback captures nothing and takes the chest from the item that was tapped, so one body
    // serves both items.
    item.OnBuyItem = [](const CaseShopItemNew& chosen) {
        Sounds::Play(Sounds::UITap);
        Dialogs::Show(ViewName::ShopCasePreviewScreen, DialogCreationOptions::None,
                      {chosen.ChestId(), MainMenuTab::Lobby});
    };
    item.InitWithData(chestId, false);
    _caseLobbyItems.emplace_back(item);
}

void BattleScreen::InitMapItem() {
    _mapItem->SetMap(_playerDataService->SelectedIdLevel());
}

// With 3 crews of at most 5 the text is "3/5" and the plus-one label shows. At "5/5" the label is
// hidden.
void BattleScreen::InitCrews() {
    const int count = _playerDataService->CrewCount();
    const int most = _playerDataService->MaxCrewCount();
    _crewCountText->Set(Format("{0}/{1}", count, most));
    _crewBuyPlusOneLabel->SetActive(count < most);
}

// The old button goes first, so repeated calls never leave two. Only the front offer gets a
// button, and without an offer or a lobby icon the holder stays empty.
void BattleScreen::UpdateOffersView() {
    _offerButtonHolder->DestroyChildren();
    const auto offers = _offersService->GetCurrentOffers();
    if (offers.empty() || !offers.front()->lobbyIconPrefab) return;
    const OfferInfo& offer = *offers.front();
    Instantiate(offer.lobbyIconPrefab, _offerButtonHolder.Get()).Require<OfferLobbyButton>().InitWithData(offer);
}

// The two icons answer different questions. The trophy icon looks only at rewards between the
// start of rank 1 and the start of the last rank, and shows if one of them is NotComplete. The
// other icon asks the player's reward table whether any reward can be taken.
void BattleScreen::CheckRankTrophyNotification() {
    const UserRaitingRewardTable& taken = UserDBManager::userRaitingReward();
    const auto road =
        DBManager::raitingRewardTable().GetRange(Ranks::SpanOf(1).from, Ranks::SpanOf(Ranks::Count() - 1).from);
    _trophyNotifyIcon->SetActive(std::ranges::any_of(road, [&](const RaitingRewardRecord* reward) {
        return taken.GetState(reward->id) == UserRaitingRewardTable::RaitingRewardStates::NotComplete;
    }));
    _notifyIcon->SetActive(taken.CanGetAnyReward());
}

// The tutorial has a fixed arena. Otherwise one is drawn at random from the recent arenas' choices
// for the player's level, and an empty list returns null before Pick is reached.
const GameArenaRecord* BattleScreen::ChooseArena() const {
    if (_tutorialService->IsTutorialRun) {
        return DBManager::gameArenaTable().GetRecordByIdScene(ITutorialService::ArenaScene);
    }
    const auto choices = Use<RecentArenas>().Choices(_playerDataService->PlayerLevel());
    return choices.empty() ? nullptr : URandom::core().Pick(choices);
}

void BattleScreen::OnToBattleButtonClick() {
    const GameArenaRecord* arena = ChooseArena();
    if (!arena) return Log::Warning("No arena is open at rank {}", _playerDataService->PlayerLevel());

    // The arena carries two ids: its record id is stored as the selected level, while the room
    // search takes its scene id.
    _playerDataService->SetSelectedIdLevel(arena->id);
    const GameMode mode = _tutorialService->IsTutorialBattleDue() ? GameMode::DeathMatch : GameMode::BattleRoyale;
    _zandorMultiplayerService->ConnectAndJoinRandomRoom(arena->idScene, mode,
                                                        IZandorMultiplayerService::ROOM_SEARCH_COUNT);
    Dialogs::Show(ViewName::LookingForOpponentScreen);
}

// A room token that is still set means there is a room to go back to, so the player is asked.
// Without one, nothing is shown.
void BattleScreen::CheckForRoomToken() {
    if (_zandorMultiplayerService->RoomToken().empty()) return;
    Dialogs::Alert({
        .AlertType = AlertDialogType::YesNo,
        .CloseDelegate =
            WhileAlive(*this, [this](AlertCloseResult answer, const Payload&) { TryToReturnToGame(answer); }),
        .Title = _localeService->GetString("ids_connection_error_title"),
        .Body = _localeService->GetString("ids_connection_error_text"),
        .PositiveButtonText = _localeService->GetString("ids_yes"),
        .NegativeButtonText = _localeService->GetString("ids_no"),
    });
}

// Yes takes the same path as the battle button. Any other answer clears the token, so the next
// CheckForRoomToken returns early.
void BattleScreen::TryToReturnToGame(AlertCloseResult answer) {
    answer == AlertCloseResult::Positive ? OnToBattleButtonClick() : _zandorMultiplayerService->SetRoomToken({});
}

Routine BattleScreen::AfterBattle() {
    co_await NextFrame();
    IPlayerDataService& player = *_playerDataService;
    // Reading the chest also resets it to null, so it is opened once. The routine ends here,
    // leaving the flight, rank and offer steps undone for this run.
    if (const ChestRecord* chest = std::exchange(player.BattleChestUnlockedNowReward, nullptr)) {
        dispatch(NotificationType::OpenContainerFromLobby, chest);
        co_return;
    }

    if (player.BattleChestReward) FlyWonChest();
    // A negative OldRank means there is nothing to compare. Going from 3 to 4 calls OnRankUp(4),
    // while -1 to 4 does not. A rank-up or a new trophy holds back the startup offer and the
    // rating check.
    if (player.OldRank >= 0 && player.Rank() > player.OldRank) {
        OnRankUp(player.Rank());
    } else if (!player.NewTrophy) {
        if (player.ShowOfferOnStartup) Run(ShowStartUpOffer());
        CheckRateUseDialogShowing();
    }
    // Comes after OnRankUp, which may have started an offer that the button should show.
    UpdateOffersView();
}

// Hands over the pictures of all slots in the order of _boxItems, not just the slot that won the
// chest.
void BattleScreen::FlyWonChest() {
    std::vector<Ref<Object>> places;
    for (const Ref<LobbyBoxItem>& box : _boxItems) places.emplace_back(box->CaseImage().Self());
    chestFlyAnimation->StartCaseFlyAnimation(places);
}

// Looks for a tank card slot that opens at exactly this rank and stops at the first match, so the
// shop tab is notified at most once. The rank offer is started whether or not a slot opened.
void BattleScreen::OnRankUp(int rank) {
    for (int slot = 1; slot <= TankCardShopSlots; ++slot) {
        if (DBManager::playerRankTable().GetRankWhenTankCardSlotOpen(slot) != rank) continue;
        dispatch(NotificationType::ShowNotifyForTankShopTab);
        break;
    }
    _offersService->StartRankOffer(rank);
}

// The flag is cleared only after an offer was shown. If the list is empty it stays set, and a
// later AfterBattle can try again.
Routine BattleScreen::ShowStartUpOffer() {
    co_await NextFrame();
    const auto offers = _offersService->GetCurrentOffers();
    if (offers.empty()) co_return;
    Dialogs::Show(ViewName::OfferScreen, DialogCreationOptions::None, *offers.front());
    _playerDataService->ShowOfferOnStartup = false;
}

// Runs on TryShowChestFlyAnimation. A last offer takes precedence: its dialog opens and the
// refreshes below are skipped for this call.
void BattleScreen::OnScreenClosed() {
    if (const OfferInfo* offer = _offersService->LastOffer) {
        return Dialogs::Show(ViewName::OfferScreen, DialogCreationOptions::None, *offer);
    }
    // A reward that was claimed meanwhile may have changed no balance.
    _levelItem->SetRewards();
    CheckRankTrophyNotification();
    UpdateOffersView();
    CheckRateUseDialogShowing();
}

// Needs a won battle and a player who has not rated yet. Resetting LastWinnerState makes each win
// advance the schedule once, although both AfterBattle and OnScreenClosed call this.
void BattleScreen::CheckRateUseDialogShowing() {
    if (!_playerDataService->LastWinnerState || Runtime::Prefs().GetInt(RateUsSchedule::Rated) == 1) return;
    RateUsSchedule::Advance(ApplicationSettings::Instance().appVersionCode, UserDBManager::user().Current().winCount);
    _playerDataService->LastWinnerState = false;
}

}  // namespace Quorval
