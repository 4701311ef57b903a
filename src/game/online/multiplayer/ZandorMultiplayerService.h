#pragma once

#include <optional>

#include "game/framework/core/Service.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/BotTankPicker.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"

namespace Quorval {

class IAnalyticsService;
class IDBDataService;
class ILevelLoaderService;
class ITutorialService;

/// Starts offline, which is how the tutorial and matches against bots alone are played, and is enabled only while
/// it is meant to be online. The connection is in ZandorMultiplayerService.cpp, rooms in
/// ZandorMultiplayerServiceRooms.cpp.
class ZandorMultiplayerService : public Service, public IZandorMultiplayerService, public Net::RoomListener {
public:
    using InjectionAlias = IZandorMultiplayerService;

    void initialize(INotificationDispatcher& notificationDispatcher) override;

    int AutoGameLevel() const override { return autoGameLevel; }
    void SetAutoGameLevel(int level) override { autoGameLevel = level; }
    int AutoGameMode() const override { return autoGameMode; }
    void SetAutoGameMode(int mode) override { autoGameMode = mode; }
    const std::string& RoomToken() const override { return _roomToken; }
    void SetRoomToken(std::string token) override;
    int TargetGameLevel() const override { return _targetGameLevel; }
    ReasonCloseRoom CheckCloseRoomForJoin(const std::string& roomName) const override;

    void Connect() override;
    void SwitchToOffline() override;
    void Disconnect() override { _network.Disconnect(); }
    void LeaveRoom(bool clearToken) override;
    void CloseCurrentRoomForOtherPlayers() override;
    void OpenCurrentRoomForOtherPlayers() override { _network.SetRoomAccess(true, true); }

    void StopRandomJoinCycle() override {}
    void ConnectAndJoinRandomRoom(int gameLevel, GameMode gameMode, int deep) override;
    void JoinRandomRoom(int gameLevel, GameMode gameMode, int deep) override;
    void CreateRoom() override { CreateRoom(_savedLevel, _savedMode, 1); }
    void CreateRoom(int gameMap, GameMode gameMode, int maxPlayerCount) override;
    void JoinRoom(const std::string& roomName) override;
    bool IsLastRoomNameExist() const override { return !lastRoomName.empty(); }
    bool JoinToLastRoom() override;
    void MoveToRoomOfOwn() override;

    int GetViewIDByTransform(const Object* object) const override;
    Object* GetTransformByViewID(int viewID) const override;
    void LoadTargetLevel() override;

    std::vector<int> GetBotUpgradeLevels(int count) override;
    int GetRandomBotIdTankUpgrade(std::vector<int>& excludeList, int& epicCount, bool deep,
                                  int averagePlayerUpgradeLevel) override;

private:
    /// Seconds that the connection may stay outside a lobby or room before it is made anew.
    static constexpr float logOnTimeOut = 5;

    void OnUpdate() override;
    Routine ReconnectLater();
    void OnSceneLoaded(int index);

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnConnectAttemptFailed(std::string_view cause) override;
    void OnConnectionFailed(std::string_view cause) override;
    void OnDisconnected() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdated() override;
    void OnPlayerEntered(const Net::Player& player) override;
    void OnPlayerLeft(const Net::Player& player) override;

    void OnRandomJoinFailed(Net::JoinError error) override;
    void OnCreateRoomFailed(Net::JoinError error) override;
    void OnJoinRoomFailed(Net::JoinError error) override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnRoomPropertiesChanged(const Net::Properties& changes) override;

    Routine Search(int gameLevel, GameMode gameMode, int deep);
    Routine CreateRoomOfOwn(int gameLevel, GameMode gameMode);
    void MakeRoom(int gameMap, GameMode gameMode, int maxPlayerCount);
    void EndSearch();
    bool MeetsOtherPlayers() const;
    void UpdatePlayerParams();
    /// Nothing, and the room is left, when it names no mode.
    std::optional<GameMode> RequireGameMode();
    bool IsRejoinPending() const { return autoGameLevel >= 0 || autoGameMode >= 0; }
    void CancelRejoin() { autoGameLevel = autoGameMode = -1; }

    Inject<ILevelLoaderService> _levelLoaderService{this};
    Inject<ITutorialService> _tutorialService{this};
    Inject<IAnalyticsService> _analyticsService{this};
    Inject<IDBDataService> _dbDataService{this};
    Network& _network = Use<Network>();

    RoutineHandle _connectionTimer;
    int _connectionAttempts = 0;
    std::optional<Net::ClientState> _lastPeerState;
    bool _connectionFailedInRoom = false;
    bool _roomListRecived = false;

    RoutineHandle _search;
    /// A room of its own is being made for a game that left one, and it is to be loaded once joined.
    bool _isMovingToRoomOfOwn = false;
    /// The retries that the running search has left; nothing while no join attempt is awaited.
    std::optional<int> _currentDeep;
    int _savedLevel = 0;
    GameMode _savedMode = GameMode::DeathMatch;

    bool _inRoom = false;
    int _targetGameLevel = -1;
    std::string lastRoomName;
    std::string _roomToken;
    int autoGameLevel = -1;
    int autoGameMode = -1;

    BotTankPicker _botTankPicker;
};

}  // namespace Quorval
