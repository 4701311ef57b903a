/*
 * Loads and draws the list for the chosen tab. A change of tab goes through InitTabs, which clears
 * the screen, locks the tab buttons and either ends at once with a notice or calls Load. Load asks
 * the backend for the list, then for the entries around the player, and DrawList builds the rows
 * from both. Whichever way it ends, ReleaseTabButtons must run, or the wheel stays and the tabs
 * remain locked. Answers arrive later, so they are checked against the tab they were asked for.
 */
#include "game/ui/lobby/leaderboard/LeaderboardScreen.h"

#include <map>

#include "engine/device/SignIn.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserPlayersRaitingTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/online/backend/IBackendService.h"
#include "game/online/platform/LeaderboardInfo.h"

namespace Quorval {

namespace {

const Registered<LeaderboardScreen> registered;

/// Notes everyone's place, and gives the places that each player gained with their last move.
std::map<std::string, int> RecordPlaces(const Net::Leaderboard& entries, bool friends) {
    std::vector<LeaderboardInfo> infos;
    for (const Net::LeaderboardEntry& entry : entries) {
        infos.push_back(
            {.raiting = entry.statValue, .position = entry.position, .playerId = entry.playerId, .isFriend = friends});
    }
    const auto kind = friends ? PlayerRaitingRecordTypes::Friends : PlayerRaitingRecordTypes::All;
    UserPlayersRaitingTable& cache = UserDBManager::userPlayersRaiting();
    // The new places must go in before the records are read, since the gains are read back from
    // the cache.
    cache.ApplyRaitings(infos, kind);

    std::map<std::string, int> changes;
    for (const UserPlayersRaitingRecord* record : cache.GetAllRecords(kind))
        changes[record->playerId] = record->deltaPosition;
    return changes;
}

void KeepBestPlace(int position) {
    UserRecord& profile = UserDBManager::user().Current();
    // A smaller position is better: with 7 on record, 4 replaces it and 9 does not. An unchanged
    // place writes nothing.
    if (position < profile.maxLeaderBoardPosition) profile.Change([&] { profile.maxLeaderBoardPosition = position; });
}

}  // namespace

void LeaderboardScreen::Tab::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("marker", marker);
}

void LeaderboardScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("tabs", _tabs);
    fields.Required("scrollView", _scrollView);
    fields.Required("itemContainer", _leaderboardItemContainer);
    fields.Required("itemTemplate", _itemTemplate);
    fields.Required("playerItem", _playerLeaderboardItem);
    fields.Required("loadingWheel", _loadingWheel);
    fields.Required("socialLoginButton", _socialLoginButton);
    fields.Required("noticeText", _noticeText);
}

void LeaderboardScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        OnTap(_tabs[i].button, [this, i] { OnTabButtonClick(static_cast<LeaderboardTab>(i)); });
    }
    OnTap(_socialLoginButton, &LeaderboardScreen::OnSocialButtonClick);
    InitTabs();
}

LeaderboardTab& LeaderboardScreen::CurrentTab() {
    return _playerDataService->LeaderboardTab;
}

void LeaderboardScreen::OnTabButtonClick(LeaderboardTab tab) {
    CurrentTab() = tab;
    InitTabs();
}

void LeaderboardScreen::OnSocialButtonClick() {
    _backendService->SocialLogin(*this, [this] { OnTabButtonClick(LeaderboardTab::Friends); });
}

void LeaderboardScreen::InitTabs() {
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        // Without feedback it does not turn grey.
        _tabs[i].button->interactable = _tabs[i].button->feedback = false;
        // ReleaseTabButtons reads the markers to tell which tab is chosen, so they are set before
        // it can run.
        _tabs[i].marker->SetActive(i == static_cast<int>(CurrentTab()));
    }
    _leaderboardItemContainer->DestroyChildren();
    _playerLeaderboardItem->Self().SetActive(false);
    _noticeText->Set({});
    _loadingWheel->SetActive(true);

    const bool friends = CurrentTab() == LeaderboardTab::Friends;
    const bool needsSignIn = friends && !_backendService->IsLoggedInSocial();
    const bool canSignIn = Use<SignIn>().Social().IsAvailable();
    _socialLoginButton->Self().SetActive(needsSignIn);
    // The button also shows when no sign-in is available, but then takes no press, and the notice
    // says why.
    _socialLoginButton->interactable = canSignIn;

    if (needsSignIn) return ReleaseTabButtons(canSignIn ? "ids_leaders_sign_in" : "ids_sign_in_unavailable");
    if (CurrentTab() == LeaderboardTab::Local) return ReleaseTabButtons("ids_leaders_no_local");
    Load(friends);
}

void LeaderboardScreen::ReleaseTabButtons(const std::string& notice) {
    // The chosen tab stays locked, so it cannot be tapped to load again.
    for (const Tab& tab : _tabs) tab.button->interactable = tab.button->feedback = !tab.marker->IsActive();
    _loadingWheel->SetActive(false);
    if (!notice.empty()) _noticeText->SetKey(notice);
}

void LeaderboardScreen::Load(bool friends) {
    using Answer = std::optional<Net::Leaderboard>;
    const auto onOwnRow = [this, friends, tab = CurrentTab()](const Answer& aroundPlayer) {
        // The tab was copied when the request began. An answer for a tab the player has left is
        // dropped, as InitTabs has already started afresh for the new one.
        if (tab != CurrentTab()) return;
        aroundPlayer ? DrawList(*aroundPlayer, friends) : ReleaseTabButtons("ids_leaders_offline");
    };
    const auto onList = [this, friends, onOwnRow, tab = CurrentTab()](const Answer& list) {
        if (tab != CurrentTab()) return;
        // No list means no second request: the missing answer goes straight on to the offline
        // notice.
        if (!list) return onOwnRow(list);
        // Kept before the second request, as DrawList takes the list from here.
        _leaderboard = *list;
        friends ? _backendService->GetFriendsLeaderboardPlayerPosition(*this, onOwnRow)
                : _backendService->GetGlobalLeaderBoardPlayerPosition(*this, onOwnRow);
    };
    friends ? _backendService->GetFriendsLeaderboard(*this, onList)
            : _backendService->GetGlobalLeaderBoard(*this, onList, 0, 0);
}

void LeaderboardScreen::DrawList(const Net::Leaderboard& aroundPlayer, bool friends) {
    ReleaseTabButtons(_leaderboard.empty() ? "ids_leaders_empty" : "");
    std::map<std::string, int> changes = RecordPlaces(_leaderboard, friends);
    std::optional<Net::LeaderboardEntry> own;
    if (!aroundPlayer.empty()) own = aroundPlayer.front();

    // Cleared again, so a second answer for the same tab replaces the rows instead of adding to
    // them.
    _leaderboardItemContainer->DestroyChildren();
    for (const Net::LeaderboardEntry& entry : _leaderboard) {
        auto& row = Instantiate(_itemTemplate, _leaderboardItemContainer.Get()).Require<LeaderboardListItem>();
        row.Init(entry, changes[entry.playerId], friends, false);
        // The player's entry in the list, if there is one, takes precedence over the one from the
        // second request, so both rows agree.
        if (entry.playerId == _backendService->BackendId()) own = entry;
    }
    _scrollView->SetOffset(Vec2(0));

    if (!own) return;
    _playerLeaderboardItem->Self().SetActive(true);
    // A player outside the list may have no recorded change; the map then gives 0 and neither
    // holder shows.
    _playerLeaderboardItem->Init(*own, changes[own->playerId], false, true);
    // A place among friends says nothing about the best place overall.
    if (!friends) KeepBestPlace(own->position);
}

}  // namespace Quorval
