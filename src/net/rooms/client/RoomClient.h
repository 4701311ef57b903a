#pragma once

#include "net/rooms/client/ClientState.h"
#include "net/rooms/client/RoomListener.h"

#include <functional>
#include <memory>

namespace Net {

class Transport;

/// A player's end of rooms: connection, lobby, the room's shared state, calls and networked objects.
///
/// Nothing blocks. Answers and other players' doings reach the listeners from `Receive`; only a client's own property
/// changes and its own share of a call or spawn reach them at once. An operation that makes no sense in the current
/// state does nothing and, where it has an answer, answers false.
class RoomClient {
public:
    /// Opens a connection to a server, or throws. Null, or no dialler at all, stands for a hub inside the process.
    using Dialler = std::function<std::unique_ptr<Transport>()>;
    static Dialler DiallerFor(std::string host, std::uint16_t port);

    RoomClient(RoomListener& roomListener, ObjectListener& objectListener, Dialler serverDialler = {});
    ~RoomClient();

    /// Call as each frame begins, with the seconds of a steady clock.
    void Receive(double time);
    /// Call as each frame ends.
    void Send();

    int sendRate = 20;   ///< Packets a second.
    int stateRate = 15;  ///< State records a second.

    // The connection

    /// Players of different versions never meet. Throws when the server's name cannot be resolved.
    void Connect(std::string gameVersion);
    /// Drops any connection and plays alone: connected and ready at once, with rooms that nobody else can see.
    void GoOffline();
    /// Also ends offline mode.
    void Disconnect();

    ClientState State() const { return state; }
    bool IsOffline() const { return isOffline; }
    bool IsConnected() const;
    /// Connected and not in the middle of joining or leaving.
    bool IsReady() const;
    /// The server's name for where it stands; empty for none.
    const std::string& Region() const { return region; }
    /// Seconds on a clock that all members of a room share. It is above 0, never runs backwards within a room and is
    /// small enough there to be kept in a float.
    double Time() const { return sharedTime; }

    /// While the queue is stopped, events wait in order and states are dropped; the connection is kept alive.
    /// Leaving the room or disconnecting starts it again.
    void SetQueueRunning(bool running) { isQueueRunning = running; }
    bool IsQueueRunning() const { return isQueueRunning; }

    // Finding a room

    bool JoinLobby(std::string lobby);
    bool InLobby() const { return state == ClientState::JoinedLobby; }
    const std::vector<RoomInfo>& RoomList() const { return roomList; }

    bool CreateRoom(RoomOptions options);
    bool JoinRoom(std::string name);
    /// Joins the oldest open room of at most `maxPlayers` seats that passes the filter (see `RoomFilter`).
    bool JoinRandomRoom(std::string lobby, std::string filter, int maxPlayers);
    /// Also gives up a join that is under way.
    bool LeaveRoom();

    // The room

    bool InRoom() const { return state == ClientState::Joined; }
    /// Empty outside a room. A room that was just left stays readable until `OnLeftRoom`.
    const Room& CurrentRoom() const { return room; }
    /// Its name and properties can be set at any time and go with it from room to room.
    const Player& LocalPlayer() const { return localPlayer; }
    /// Null for a player who is not in the room. Good until the next `Receive`.
    const Player* FindPlayer(int id) const { return room.FindPlayer(id); }
    std::vector<Player> OtherPlayers() const;
    bool HasOtherPlayers() const { return room.players.size() > 1; }
    int MasterId() const { return room.masterId; }
    bool IsMaster() const { return room.masterId != NoPlayer && room.masterId == localPlayer.id; }

    /// The master, or the one just before it, whose last calls may still be under way.
    bool SpeaksAsMaster(int senderId) const;

    void SetNickName(std::string nickName);
    void SetPlayerProperties(const Properties& changes);
    /// Master only.
    bool SetRoomProperties(const Properties& changes);
    /// Master only.
    bool SetRoomAccess(bool isOpen, bool isVisible);
    /// Asks to replace the master, which the hub grants only once the master's game has stopped playing, and to the
    /// player who came first of those whose games still play; `OnMasterChanged` tells who did.
    bool ClaimMaster();
    /// Master only: gives its place to that player.
    bool HandOverMaster(int playerId);
    /// Master only, and the hub obeys only for a player who came after it or the master whose place it claimed.
    bool CloseConnection(int playerId);

    // Networked objects

    void Call(Target target, int viewId, const std::string& name, const Array& arguments);
    void CallPlayer(int playerId, int viewId, const std::string& name, const Array& arguments);
    /// Announces the object under a new id, which it answers; 0 when refused. Only the master spawns for the room.
    int SpawnObject(Spawn spawn);
    /// The hub obeys only the object's owner and the master.
    void DespawnObject(int viewId);
    void SendState(int viewId, Array values);

private:
    class Session;

    void Open(std::unique_ptr<Transport> transport, std::string gameVersion);
    void AbandonRoom();
    void ReportLoss();
    void DeliverEvents();
    void AdvanceClock();
    bool CanSearch() const;
    void SyncLocalPlayer(const Properties& changes);

    RoomListener& listener;
    ObjectListener& objects;
    Dialler dialler;
    std::unique_ptr<Session> session;            ///< Null while disconnected.
    std::vector<std::function<void()>> notices;  ///< The client's own news, held back until the next `Receive`.

    ClientState state = ClientState::PeerCreated;
    bool isOffline = false;
    bool isQueueRunning = true;
    double now = 0;
    double sharedTime = 0;
    std::string region;
    std::vector<RoomInfo> roomList;
    Player localPlayer;
    Room room;
    int formerMasterId = NoPlayer;
    double masterChangeTime = 0;
};

}  // namespace Net
