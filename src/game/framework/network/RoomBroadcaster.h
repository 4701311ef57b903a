#pragma once

#include "game/framework/Namespaces.h"
#include "net/rooms/client/RoomListener.h"

namespace QuorvalDI {

/// Passes the room client's callbacks on to every behaviour that is a `Net::RoomListener`, in the order of the tree.
/// A behaviour hears them, enabled or not, while its object is active.
class RoomBroadcaster : public Net::RoomListener {
protected:
    ~RoomBroadcaster() = default;

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnConnectAttemptFailed(std::string_view cause) override;
    void OnConnectionFailed(std::string_view cause) override;
    void OnDisconnected() override;
    void OnJoinedLobby() override;
    void OnRoomListUpdated() override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(Net::JoinError error) override;
    void OnJoinRoomFailed(Net::JoinError error) override;
    void OnRandomJoinFailed(Net::JoinError error) override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerEntered(const Net::Player& player) override;
    void OnPlayerLeft(const Net::Player& player) override;
    void OnMasterChanged(const Net::Player& newMaster) override;
    void OnRoomPropertiesChanged(const Net::Properties& changes) override;
    void OnPlayerPropertiesChanged(const Net::Player& player, const Net::Properties& changes) override;
};

}  // namespace QuorvalDI
