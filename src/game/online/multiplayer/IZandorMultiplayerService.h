#pragma once

#include <string>
#include <vector>

#include "engine/scene/Signal.h"
#include "game/battle/MatchTypes.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Object;
}
namespace Net {
struct Player;
}

namespace Quorval {

enum class ReasonCloseRoom { None, LimitPlayers, ForceClose };

/// Takes the player from the lobby into a room and its arena, and back. The state of the connection and of the room
/// itself is read from `Use<Network>()`.
class IZandorMultiplayerService {
public:
    /// Asks a search for no arena in particular.
    static constexpr int RANDOM_MAP_ID = -2;
    /// The retries of a whole search.
    static constexpr int ROOM_SEARCH_COUNT = 6;

    virtual ~IZandorMultiplayerService() = default;

    /// While either is 0 or more a rejoin is pending: leaving a room does not return to the lobby.
    virtual int AutoGameLevel() const = 0;
    virtual void SetAutoGameLevel(int level) = 0;
    virtual int AutoGameMode() const = 0;
    virtual void SetAutoGameMode(int mode) = 0;
    /// Names the match that there is to return to; empty for none.
    virtual const std::string& RoomToken() const = 0;
    virtual void SetRoomToken(std::string token) = 0;
    /// The arena scene of the room that was joined last; -1 before the first.
    virtual int TargetGameLevel() const = 0;
    /// Why a room in the lobby's list cannot be joined.
    virtual ReasonCloseRoom CheckCloseRoomForJoin(const std::string& roomName) const = 0;

    /// Keeps trying until it reaches the lobby, or `SwitchToOffline` is called.
    virtual void Connect() = 0;
    /// Ends any search.
    virtual void SwitchToOffline() = 0;
    virtual void Disconnect() = 0;
    /// Ends any search, and returns to the lobby scene.
    virtual void LeaveRoom(bool clearToken) = 0;
    /// Master only: searches pass the room by, except that of a player who returns to it.
    virtual void CloseCurrentRoomForOtherPlayers() = 0;
    virtual void OpenCurrentRoomForOtherPlayers() = 0;

    /// Says that the player waits for no more opponents. A search that has no room yet still goes on to get one.
    virtual void StopRandomJoinCycle() = 0;
    /// Starts a search in place of any other, connecting first unless the player meets only bots.
    virtual void ConnectAndJoinRandomRoom(int gameLevel, GameMode gameMode, int deep) = 0;
    /// Tries `deep` + 1 times to join a room on any allowed arena, then creates one on `gameLevel`.
    virtual void JoinRandomRoom(int gameLevel, GameMode gameMode, int deep) = 0;
    /// A room of one seat for the last search.
    virtual void CreateRoom() = 0;
    virtual void CreateRoom(int gameMap, GameMode gameMode, int maxPlayerCount) = 0;
    virtual void JoinRoom(const std::string& roomName) = 0;
    virtual bool IsLastRoomNameExist() const = 0;
    virtual bool JoinToLastRoom() = 0;
    /// Leaves the room for a new one of the same arena and mode, and loads that straight from the arena, without the
    /// lobby: for a game whose master leaves it without a place in the match. It does not search, since the next room
    /// that a search finds may be no better.
    virtual void MoveToRoomOfOwn() = 0;

    /// 0 for an object without a view.
    virtual int GetViewIDByTransform(const Object* object) const = 0;
    virtual Object* GetTransformByViewID(int viewID) const = 0;
    virtual void LoadTargetLevel() = 0;

    /// One level for each life of a bot, to suit the player's rank.
    virtual std::vector<int> GetBotUpgradeLevels(int count) = 0;
    /// A tank upgrade id for a bot, or 0. It is added to `excludeList`, and an epic tank uses up one of `epicCount`.
    /// Unless `deep` is set, a fruitless pick is repeated with the tanks that earlier bots got.
    virtual int GetRandomBotIdTankUpgrade(std::vector<int>& excludeList, int& epicCount, bool deep,
                                          int averagePlayerUpgradeLevel) = 0;

    Signal<const Net::Player&> onPlayerConnected;
    Signal<const Net::Player&> onPlayerDisconnected;
    Signal<> onRoomListUpdated;
};

}  // namespace Quorval
