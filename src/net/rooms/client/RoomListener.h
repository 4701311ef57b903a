#pragma once

#include "net/rooms/Room.h"

namespace Net {

/// What a room client reports about its connection and its room. Override what you need.
class RoomListener {
public:
    virtual void OnConnected() {}
    /// Greeted by the hub, or back from a room.
    virtual void OnConnectedToMaster() {}
    /// The hub was never reached. `OnDisconnected` follows.
    virtual void OnConnectAttemptFailed(std::string_view /*cause*/) {}
    /// A working connection broke. `OnLeftRoom`, if there was a room, and `OnDisconnected` follow.
    virtual void OnConnectionFailed(std::string_view /*cause*/) {}
    virtual void OnDisconnected() {}

    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdated() {}

    /// `OnJoinedRoom` follows.
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(JoinError) {}
    virtual void OnJoinRoomFailed(JoinError) {}
    virtual void OnRandomJoinFailed(JoinError) {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEntered(const Player&) {}
    /// The player is no longer listed, and a master that left has been replaced.
    virtual void OnPlayerLeft(const Player&) {}
    virtual void OnMasterChanged(const Player& /*newMaster*/) {}
    virtual void OnRoomPropertiesChanged(const Properties& /*changes*/) {}
    virtual void OnPlayerPropertiesChanged(const Player&, const Properties& /*changes*/) {}

protected:
    ~RoomListener() = default;
};

/// What a room client reports about networked objects: for whoever keeps them.
class ObjectListener {
public:
    virtual void OnSpawn(const Spawn& spawn) = 0;
    virtual void OnDespawn(int viewId) = 0;
    virtual void OnCall(int senderId, int viewId, const std::string& name, const Array& arguments) = 0;
    virtual void OnState(int viewId, const Array& values) = 0;
    /// Time to `SendState` for every object that this client controls.
    virtual void OnStatesDue() = 0;

protected:
    ~ObjectListener() = default;
};

}  // namespace Net
