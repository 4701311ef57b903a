/*
 * Brings the client from offline to the lobby and keeps the connection alive. `Connect` starts an
 * attempt, `OnUpdate` watches the state, and a timer makes the connection anew when no lobby or
 * room is reached in time. The network callbacks share the running search, the last room's name
 * and the pending rejoin with the room handling, and a lost connection leads back to the lobby
 * scene. The rest activates the game mode once a match scene has loaded, looks up networked
 * objects, and chooses levels and tanks for bots.
 */
#include "game/online/multiplayer/ZandorMultiplayerService.h"

#include "engine/core/Random.h"
#include "game/battle/IGameModeManager.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/network/NetView.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/utility/URandom.h"
#include "game/online/levels/ILevelLoaderService.h"
#include "game/online/multiplayer/MatchSetup.h"
#include "game/online/multiplayer/PropertyKeys.h"

namespace Quorval {

using namespace ZandorSceneManager;

void ZandorMultiplayerService::initialize(INotificationDispatcher& notificationDispatcher) {
    Service::initialize(notificationDispatcher);
    Scenes::Loaded().Connect(*this, &ZandorMultiplayerService::OnSceneLoaded);
    SwitchToOffline();
}

void ZandorMultiplayerService::SwitchToOffline() {
    EndSearch();
    Disconnect();
    _network.GoOffline();
    // A timer left running would call `Connect`, which ends offline mode again.
    _connectionTimer.Stop();
    SetEnabled(false);
}

void ZandorMultiplayerService::Connect() {
    // Offline mode has to be ended first. After that, a client that is already connected or
    // connecting is left alone, so a repeated call does no harm to an attempt under way.
    if (_network.IsOffline()) Disconnect();
    if (_network.State() != Net::ClientState::Disconnected && _network.State() != Net::ClientState::PeerCreated) return;

    SetEnabled(true);
    _roomListRecived = false;
    // With no last state, the next `OnUpdate` sees a change whatever the state is. That starts the
    // retry timer even when the attempt below throws at once.
    _lastPeerState.reset();
    try {
        _network.Connect(ApplicationSettings::Instance().appVersionNet);
    } catch (const std::exception& failure) {
        logWarn("Couldn't connect to server: {}", failure.what());
    }
}

void ZandorMultiplayerService::OnUpdate() {
    if (getStatus() == ServiceStatus::Offline || _network.IsOffline()) return;
    const Net::ClientState state = _network.State();
    const bool hasChanged = std::exchange(_lastPeerState, state) != state;
    if (hasChanged) log("{}", Net::ToString(state));

    if (_network.InLobby() || _network.InRoom()) {
        _connectionTimer.Stop();
        _connectionAttempts = 0;
    } else if (hasChanged && !_connectionTimer.IsRunning()) {
        // Later state changes do not restart a running timer, so its 5 seconds cover the whole way
        // to the lobby and not each step.
        _connectionTimer = Behaviour::Run(ReconnectLater());
    }
}

Routine ZandorMultiplayerService::ReconnectLater() {
    co_await RealSeconds(logOnTimeOut);
    log("Retrying ({}) ...", ++_connectionAttempts);
    // The wait screen closes when a connection that it has seen goes, and nobody would be waiting for the room.
    if (_network.IsConnected()) EndSearch();
    // `Connect` returns early for a client that is still connecting, so the old attempt has to be
    // dropped first.
    Disconnect();
    Connect();
}

void ZandorMultiplayerService::OnConnected() {
    _network.SetNickName(fmt::format("Player{}", Random::Shared().Range(1, 1000)));
}

void ZandorMultiplayerService::OnConnectedToMaster() {
    if (_network.IsOffline()) return;
    _network.JoinLobby(MatchSetup::Lobby);
    if (!_network.Region().empty()) UserDBManager::user().Current().networkRegion = _network.Region();
}

void ZandorMultiplayerService::OnConnectAttemptFailed(std::string_view cause) {
    logWarn("Failed to connect: {}", cause);
    CancelRejoin();
}

void ZandorMultiplayerService::OnConnectionFailed(std::string_view cause) {
    logWarn("Connection failed: {}", cause);
    // A remembered name means that a room was lost with the connection. The flag makes the next
    // lobby entry keep that name.
    if (IsLastRoomNameExist()) _connectionFailedInRoom = true;
    CancelRejoin();
    EndSearch();
}

void ZandorMultiplayerService::OnDisconnected() {
    _roomListRecived = false;
    _inRoom = false;
    // The arena that a game was leaving for a room of its own is left for the lobby.
    if (_isMovingToRoomOfOwn) EndSearch();
    // Scenes up to the loader's index count as outside an arena. The target is checked as well,
    // since the loader scene may be heading for an arena and then has to be turned back.
    const bool isLobbyAtHand =
        GetActiveSceneIndex() <= LoaderScene && _levelLoaderService->LevelForLoad() == LobbyScene;
    if (_network.IsOffline() || isLobbyAtHand) return;
    CancelRejoin();
    // Not forced, so a load of the lobby that is already under way goes on undisturbed.
    _levelLoaderService->LoadLevel(LobbyScene, false);
}

void ZandorMultiplayerService::OnJoinedLobby() {
    // The exchange uses the flag up: the first lobby entry after such a failure keeps the name,
    // and the next one clears it.
    if (!std::exchange(_connectionFailedInRoom, false)) lastRoomName.clear();
}

void ZandorMultiplayerService::OnRoomListUpdated() {
    // The list comes every few seconds, and only the first one is news.
    if (!std::exchange(_roomListRecived, true)) log("Room List Updated");
    onRoomListUpdated.Emit();
}

void ZandorMultiplayerService::OnPlayerEntered(const Net::Player& player) {
    log("Player Connected: {}", player.id);
    onPlayerConnected.Emit(player);
    // Each client gets this callback, but only the master writes room properties, so a newcomer is
    // averaged in once.
    if (!_network.IsMaster()) return;
    const Net::Room& room = _network.CurrentRoom();
    const int mean = MatchSetup::MeanRatingAfterEntry(room.properties.Get<int>(RoomKey::MeanRating), room.PlayerCount(),
                                                      player.properties.Get<int>(PlayerKey::Rating));
    _network.SetRoomProperties({{RoomKey::MeanRating, mean}});
}

void ZandorMultiplayerService::OnPlayerLeft(const Net::Player& player) {
    log("Player Disconnected: {}", player.id);
    onPlayerDisconnected.Emit(player);
}

void ZandorMultiplayerService::OnSceneLoaded(int index) {
    if (index == LoaderScene || !_network.InRoom() || !_inRoom) return;
    // Asked for before the manager is looked up, so a room that names no mode is left even if the
    // scene has no manager.
    const std::optional<GameMode> gameMode = RequireGameMode();
    if (auto* manager = Scenes::Find<IGameModeManager>(); manager && gameMode) manager->ActivateGameMode(*gameMode);
}

int ZandorMultiplayerService::GetViewIDByTransform(const Object* object) const {
    const NetView* view = object ? object->Get<NetView>() : nullptr;
    return view ? view->Id() : 0;
}

Object* ZandorMultiplayerService::GetTransformByViewID(int viewID) const {
    const NetView* view = _network.FindView(viewID);
    return view ? &view->Self() : nullptr;
}

std::vector<int> ZandorMultiplayerService::GetBotUpgradeLevels(int count) {
    const BotRankSetting& setting = GameSettings::Instance().CurrentBotRanktSetting();
    // A negative count gives an empty list; converted directly to a vector size it would become
    // enormous.
    std::vector<int> levels(std::max(count, 0));
    // The + 1 lets the highest level be drawn too: a minimum of 3 and a maximum of 5 give 3, 4 or
    // 5.
    for (int& level : levels) level = URandom::gameplay().Range(setting.minUpgradeLevel, setting.maxUpgradeLevel + 1);
    return levels;
}

int ZandorMultiplayerService::GetRandomBotIdTankUpgrade(std::vector<int>& excludeList, int& epicCount, bool deep,
                                                        int averagePlayerUpgradeLevel) {
    const int idTankUpgrade = _botTankPicker.Pick(_dbDataService->GetTankList(TankPlaceTypes::Hangar),
                                                  averagePlayerUpgradeLevel, excludeList, epicCount);
    if (idTankUpgrade != 0 || deep) return idTankUpgrade;
    // The fruitless pick has just cleared the picker's round, so tanks barred only by that round
    // are available now. The used upgrade ids and the epic allowance still apply, and with `deep`
    // set a second failure returns 0 instead of repeating again.
    return GetRandomBotIdTankUpgrade(excludeList, epicCount, true, averagePlayerUpgradeLevel);
}

}  // namespace Quorval
