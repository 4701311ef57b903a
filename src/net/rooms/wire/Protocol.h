#pragma once

#include "net/rooms/Room.h"
#include "net/rooms/wire/Bytes.h"

#include <functional>

/// The messages between a room client and the hub. A packet is a run of messages, each framed as length, type, fields.
/// The fields and their legal ranges are stated once, in Protocol.cpp.
namespace Net::Wire {

/// Raise this with every change to the messages.
inline constexpr int ProtocolVersion = 2;

inline constexpr int MaxRoomPlayers = 24;
inline constexpr int MaxPlayerId = 20'000;  ///< Keeps every block of view ids within an int.
inline constexpr std::size_t MaxNameLength = 128;
inline constexpr std::size_t MaxListedRooms = 50;
inline constexpr std::size_t MaxRequestBytes = 8 * 1024;

// From the client. `playerId` and `senderId` fields that name the author are filled in by the hub, whatever they held.

struct Hello {
    int protocol = ProtocolVersion;
    std::string gameVersion;
};
struct Ping {
    double clientTime = 0;
};
struct JoinLobby {
    std::string lobby;
};
struct CreateRoom {
    RoomOptions options;
};
struct JoinRoom {
    std::string name;
};
struct JoinRandomRoom {
    std::string lobby;
    std::string filter;
    int maxPlayers = MaxRoomPlayers;
};
struct LeaveRoom {};
struct ClaimMaster {
    int replacedId = NoPlayer;  ///< Of two players who replace the same master, only the first succeeds.
};
struct Kick {
    int playerId = NoPlayer;
};
/// The master gives its place to another player.
struct HandOver {
    int playerId = NoPlayer;
};

// Both ways.

struct PlayerUpdate {
    int playerId = NoPlayer;
    std::string nickName;
    Properties changes;
};
struct RoomUpdate {
    bool isOpen = false;
    bool isVisible = false;
    Properties changes;
};
enum class Route { Others, OthersBuffered, Master, Player };
struct Call {
    int senderId = NoPlayer;
    Route route = Route::Others;
    int receiverId = NoPlayer;
    int viewId = 0;
    std::string name;
    Array arguments{};
};
struct Despawn {
    int viewId = 0;
};
struct State {
    int viewId = 0;
    Array values;
};

// From the hub.

struct Welcome {
    std::string region;
    double hubTime = 0;
};
struct Pong {
    double clientTime = 0;
    double hubTime = 0;
};
struct RoomList {
    std::vector<RoomInfo> rooms;
};
struct Joined {
    int playerId = NoPlayer;
    double clockOrigin = 0;  ///< The hub time at which the room's clock read zero.
    Room room;
};
struct JoinFailed {
    JoinError error = JoinError::NoMatch;
};
struct Left {};
struct PlayerEntered {
    Player player;
};
struct PlayerLeft {
    int playerId = NoPlayer;
    int masterId = NoPlayer;
};
struct MasterChanged {
    int masterId = NoPlayer;
};

/// A message's type on the wire is its place in these lists.
using Request = std::variant<Hello, Ping, JoinLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, ClaimMaster, Kick,
                             PlayerUpdate, RoomUpdate, Call, Spawn, Despawn, State, HandOver>;
using Event = std::variant<Welcome, Pong, RoomList, Joined, JoinFailed, Left, PlayerEntered, PlayerLeft, MasterChanged,
                           PlayerUpdate, RoomUpdate, Call, Spawn, Despawn, State>;

/// One framed message.
Bytes EncodeRequest(const Request& request);
Bytes EncodeEvent(const Event& event);

/// Hands over each message of a packet, or nothing in place of a malformed one, until `handle` answers false. Returns
/// the bytes read, up to and with the last message handed over, so that the rest can be read later.
std::size_t DecodeRequests(ByteSpan packet, const std::function<bool(std::optional<Request>)>& handle);
std::size_t DecodeEvents(ByteSpan packet, const std::function<bool(std::optional<Event>)>& handle);

/// Names of rooms, calls and the like end up in logs, so they are printable ASCII.
bool IsPlainName(std::string_view name);
/// Letters, digits, spaces, '_' and '-' between single slashes: nothing that could lead out of the content folder.
bool IsResourcePath(std::string_view path);

}  // namespace Net::Wire
