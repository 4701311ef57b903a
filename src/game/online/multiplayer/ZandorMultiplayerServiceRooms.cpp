/*
 * Finds, creates, joins and leaves multiplayer rooms and loads the scene that belongs to each
 * outcome. A search runs as a routine that waits for the network and then asks for a random room;
 * the failure callback repeats the request one depth lower until it makes a room instead.
 * `_search` holds the one routine in progress, be it a search or the hand-over to a room of the
 * player's own, and `EndSearch` clears it with its state. Joining a room stores the arena, name
 * and token that later loads, hand-overs and searches read.
 */
#include "game/battle/IGameModeManager.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/utility/URandom.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/levels/ILevelLoaderService.h"
#include "game/online/multiplayer/MatchSetup.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/online/multiplayer/RecentArenas.h"
#include "game/online/multiplayer/ZandorMultiplayerService.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

using namespace ZandorSceneManager;

constexpr float SearchDelay = 1.5f;

/// Names the arena to the analytics; false when the scene is no arena's.
bool ReportArena(int idScene) {
    const GameArenaRecord* arena = DBManager::gameArenaTable().GetRecordByIdScene(idScene);
    // An arena without an item record still counts as an arena; only the map name keeps its old
    // value.
    const ItemRecord* item = arena ? DBManager::itemTable().GetRecordById(arena->idItem) : nullptr;
    if (item) AnalyticState::Game().mapName = item->code;
    return arena != nullptr;
}

std::string NewRoomName() {
    const auto digits = [] { return std::to_string(URandom::core().Range(0, 10'000)); };
    // Drawn in a statement of its own, since C++ does not fix the order in which the operands of
    // one `+` expression are evaluated. Draws of 17 and 4203 around the id "abc" give "17abc4203".
    const std::string prefix = digits();
    return prefix + UserDBManager::user().Current().backendId + digits();
}

}  // namespace

// The comparison is strict: with a setting of 3, a player of level 3 still plays alone and one of
// level 4 meets others.
bool ZandorMultiplayerService::MeetsOtherPlayers() const {
    return !_tutorialService->IsTutorialRun &&
           UserDBManager::user().Current().playerLevel > GameSettings::Instance().playingOnlyWithBotOnPlayerRank;
}

void ZandorMultiplayerService::ConnectAndJoinRandomRoom(int gameLevel, GameMode gameMode, int deep) {
    // The earlier routine has to stop first, or both could go on to ask for a room.
    EndSearch();
    _search = Behaviour::Run(Search(gameLevel, gameMode, deep));
}

Routine ZandorMultiplayerService::Search(int gameLevel, GameMode gameMode, int deep) {
    if (MeetsOtherPlayers() && (_network.IsOffline() || !_network.IsReady())) {
        Connect();
        co_await NextFrame();
    }
    // Offline there is no room list to wait for; online, being ready is not enough until the list
    // has come.
    co_await Until([this] { return _network.IsReady() && (_roomListRecived || _network.IsOffline()); });
    co_await Seconds(SearchDelay);
    // Has to stay the last step: for a player who meets no others it leads to `CreateRoom`, whose
    // `EndSearch` stops this very routine.
    JoinRandomRoom(gameLevel, gameMode, deep);
}

// Without a depth, a join failure that arrives late is ignored by `OnRandomJoinFailed`. The
// hand-over flag goes too, so whoever still needs it must read it before calling this.
void ZandorMultiplayerService::EndSearch() {
    _search.Stop();
    _currentDeep.reset();
    _isMovingToRoomOfOwn = false;
}

void ZandorMultiplayerService::JoinRandomRoom(int gameLevel, GameMode gameMode, int deep) {
    if (gameLevel == RANDOM_MAP_ID) {
        log("JoinRandomRoom: random, {}", static_cast<int>(gameMode));
        // Matters only if a room has to be created, as the search filter is built from the mode
        // and the token and not from the level.
        gameLevel = FirstArenaScene;
    }
    log("JoinRandomRoom: {}, {}", gameLevel, static_cast<int>(gameMode));
    // Kept for `OnRandomJoinFailed`, which gets none of these values from the network and needs
    // them to repeat the request or to create the room.
    _currentDeep = deep;
    _savedLevel = gameLevel;
    _savedMode = gameMode;
    // The retries count down from here, so they do not send the player's properties again.
    if (deep == ROOM_SEARCH_COUNT) UpdatePlayerParams();

    const std::string filter = MatchSetup::GetRoomSearchFilter(gameMode, _roomToken);
    if (MeetsOtherPlayers()) {
        _network.JoinRandomRoom(MatchSetup::Lobby, filter, MaxPlayerCount(gameMode));
    } else {
        // No search is made; the room has a single place, for the player alone.
        CreateRoom(gameLevel, gameMode, 1);
    }
}

void ZandorMultiplayerService::UpdatePlayerParams() {
    _network.SetPlayerProperties(MatchSetup::PlayerProperties(_tutorialService->IsTutorialBattleDue()));
    _network.SetNickName(UserDBManager::user().Current().playerName);
}

// A search begun at depth 2 asks at 2, 1 and 0, and the failure at 0 creates a room with the saved
// level and mode.
void ZandorMultiplayerService::OnRandomJoinFailed(Net::JoinError) {
    if (!_currentDeep) return;
    if (*_currentDeep < 1) return CreateRoom(_savedLevel, _savedMode, MaxPlayerCount(_savedMode));
    log("No room found at depth {}", *_currentDeep);
    // From the second attempt on, the filter is built without the token of the previous room.
    _roomToken.clear();
    JoinRandomRoom(_savedLevel, _savedMode, *_currentDeep - 1);
}

void ZandorMultiplayerService::CreateRoom(int gameMap, GameMode gameMode, int maxPlayerCount) {
    EndSearch();
    MakeRoom(gameMap, gameMode, maxPlayerCount);
}

// Unlike `CreateRoom`, this leaves the search state alone. `CreateRoomOfOwn` calls it from inside
// the routine that `EndSearch` would stop, and its flag must last until the room is joined or has
// failed.
void ZandorMultiplayerService::MakeRoom(int gameMap, GameMode gameMode, int maxPlayerCount) {
    if (!ReportArena(gameMap)) return logError("Error create room map {}", gameMap);

    Net::RoomOptions options = MatchSetup::NewRoom(gameMap, gameMode, _network.Time());
    options.name = NewRoomName();
    // The caller can only lower the mode's limit: a request for 1 gives a room for one, a request
    // above the limit gives the limit.
    options.maxPlayers = std::min(MaxPlayerCount(gameMode), maxPlayerCount);
    // A tutorial room is both closed and hidden, so no other player is matched into it.
    options.isOpen = options.isVisible = !_tutorialService->IsTutorialRun;
    _network.CreateRoom(std::move(options));
}

// The hand-over flag is read and cleared in one step, so the lobby is loaded once for each failed
// hand-over and not for an ordinary failed creation.
void ZandorMultiplayerService::OnCreateRoomFailed(Net::JoinError error) {
    logWarn("Creating a room failed: {}, {}", static_cast<int>(error), Net::ToString(error));
    lastRoomName.clear();
    // Nothing is left to play in the arena that the game is still in.
    if (!std::exchange(_isMovingToRoomOfOwn, false)) return;
    CancelRejoin();
    _levelLoaderService->LoadLevel(LobbyScene, false);
}

void ZandorMultiplayerService::MoveToRoomOfOwn() {
    const std::optional<GameMode> gameMode = _network.CurrentRoom().properties[RoomKey::Mode].As<GameMode>();
    if (!_network.InRoom() || !gameMode) return;
    // Mode and arena are taken while the old room is still current, as the new room is made from
    // them after it has been left.
    const int arena = _targetGameLevel;
    autoGameLevel = arena;
    autoGameMode = static_cast<int>(*gameMode);
    LeaveRoom(false);
    // Started after `LeaveRoom`, whose `EndSearch` would stop it and clear the flag that it sets.
    _search = Behaviour::Run(CreateRoomOfOwn(arena, *gameMode));
}

Routine ZandorMultiplayerService::CreateRoomOfOwn(int gameLevel, GameMode gameMode) {
    _isMovingToRoomOfOwn = true;
    // A room is made only from outside one, once the hub has let the last one go.
    co_await Until([this] { return _network.IsReady() && !_network.InRoom(); });
    MakeRoom(gameLevel, gameMode, MaxPlayerCount(gameMode));
}

void ZandorMultiplayerService::JoinRoom(const std::string& roomName) {
    EndSearch();
    _network.JoinRoom(roomName);
}

// A search in progress goes on when there is no last room, and ends as soon as there is one to
// try.
bool ZandorMultiplayerService::JoinToLastRoom() {
    if (!IsLastRoomNameExist()) return false;
    EndSearch();
    return _network.JoinRoom(lastRoomName);
}

void ZandorMultiplayerService::OnJoinRoomFailed(Net::JoinError error) {
    logWarn("Joining a room failed: {}", Net::ToString(error));
    lastRoomName.clear();
    CancelRejoin();
}

// A room that is not in the list gives no reason against joining. Fullness is tested before
// closure, so a closed room with 6 of 6 players reports `LimitPlayers`.
ReasonCloseRoom ZandorMultiplayerService::CheckCloseRoomForJoin(const std::string& roomName) const {
    const auto room = std::ranges::find(_network.RoomList(), roomName, &Net::RoomInfo::name);
    if (room == _network.RoomList().end()) return ReasonCloseRoom::None;
    if (room->playerCount == room->maxPlayers) return ReasonCloseRoom::LimitPlayers;
    return room->isOpen ? ReasonCloseRoom::None : ReasonCloseRoom::ForceClose;
}

void ZandorMultiplayerService::OnJoinedRoom() {
    // Read before `EndSearch` resets it.
    const bool isRoomOfOwn = _isMovingToRoomOfOwn;
    EndSearch();
    _inRoom = true;
    const Net::Room& room = _network.CurrentRoom();
    // A missing property becomes -1 and goes through the same arena check as any other scene.
    const int arenaScene = room.properties.Get(RoomKey::Arena, -1);
    if (!ReportArena(arenaScene)) {
        logWarn("GameLevel not found in room properties");
        return LeaveRoom(false);
    }
    _targetGameLevel = arenaScene;
    Use<RecentArenas>().Add(arenaScene);

    const std::optional<GameMode> gameMode = RequireGameMode();
    // `RequireGameMode` has left the room already, so there is nothing to undo here.
    if (!gameMode) return;
    // Name and token are stored only once arena and mode have both proved usable.
    lastRoomName = room.name;
    SetRoomToken(room.properties.Get<std::string>(RoomKey::Token));
    log("OnJoinedRoom: {}, loading ({}, {})", room.name, arenaScene, static_cast<int>(*gameMode));
    // What the others have done so far needs the arena; its game mode starts the queue again.
    if (_network.HasOtherPlayers()) _network.SetQueueRunning(false);
    // Only a hand-over loads its arena from here; after any other join this method starts no load.
    if (isRoomOfOwn) LoadTargetLevel();
}

std::optional<GameMode> ZandorMultiplayerService::RequireGameMode() {
    const std::optional<GameMode> gameMode = _network.CurrentRoom().properties[RoomKey::Mode].As<GameMode>();
    if (!gameMode) {
        logWarn("GameMode not found in room properties");
        LeaveRoom(false);
    }
    return gameMode;
}

void ZandorMultiplayerService::OnRoomPropertiesChanged(const Net::Properties& changes) {
    if (changes.Has(RoomKey::Token)) SetRoomToken(changes.Get<std::string>(RoomKey::Token));
}

void ZandorMultiplayerService::SetRoomToken(std::string token) {
    _roomToken = MatchSetup::UsableToken(std::move(token));
}

void ZandorMultiplayerService::CloseCurrentRoomForOtherPlayers() {
    // The property is tested first, so a room already marked as closed is not written to again.
    if (_network.IsOffline() || _network.CurrentRoom().properties.Get<int>(RoomKey::Closed) == 1) return;
    _network.SetRoomProperties({{RoomKey::Closed, 1}});
}

void ZandorMultiplayerService::LoadTargetLevel() {
    // A room that was lost since the hand-over began leaves nothing to play in the arena.
    const bool hasRoom = _network.InRoom();
    _levelLoaderService->LoadLevel(hasRoom ? _targetGameLevel : LobbyScene, !hasRoom || IsRejoinPending());
    // Comes after the load, whose second argument still depends on the pending rejoin.
    CancelRejoin();
}

void ZandorMultiplayerService::LeaveRoom(bool clearToken) {
    // A player who leaves while a room of its own is on its way goes to the lobby.
    if (_isMovingToRoomOfOwn) CancelRejoin();
    EndSearch();
    if (clearToken) _roomToken.clear();
    _network.LeaveRoom();
    // With a rejoin pending, or in the lobby or a scene before it, only the network room is left:
    // the scene, `_inRoom` and the last room's name stay as they are.
    if (IsRejoinPending() || GetActiveSceneIndex() <= LobbyScene) return;
    _inRoom = false;
    lastRoomName.clear();
    _levelLoaderService->LoadLevel(LobbyScene, false);
}

// Leaving while a game mode exists and the battle is unfinished is reported as a defeat by
// disconnection. A pending rejoin does not prevent that report, but it keeps the scene and
// `_inRoom`.
void ZandorMultiplayerService::OnLeftRoom() {
    if (auto& battle = AnalyticState::Game(); Scenes::Find<IGameModeManager>() && !battle.finished) {
        battle.victory = false;
        battle.userBattleFinishReason = UserBattleFinishReasons::Disconnect;
        _analyticsService->PlayerBattleFinish();
    }
    if (IsRejoinPending()) return;
    _inRoom = false;
    // Does nothing when the lobby is showing or on its way already.
    _levelLoaderService->LoadLevel(LobbyScene, false);
}

}  // namespace Quorval
