/*
 * Repeats each callback of the room client on the scene's listeners. An override passes `Tell` the
 * pointer to the `RoomListener` member of its own name, along with its arguments, and `Tell` takes
 * that pair through the behaviours of the `World`. Nothing is stored or changed on the way, so a
 * new callback needs only one more override of the same shape.
 */
#include "game/framework/network/RoomBroadcaster.h"

#include "engine/scene/World.h"

namespace QuorvalDI {
namespace {

using Net::RoomListener;

// Every listener gets the same arguments by const reference. A `cause` is a view that owns no
// text, so a listener that wants it later must copy it.
template <class Callback, class... Arguments>
void Tell(Callback callback, const Arguments&... arguments) {
    // The lambda captures by reference, so it may run only while this call of `Tell` lasts.
    Use<World>().Broadcast([&](Behaviour& behaviour) {
        // `dynamic_cast` goes by the behaviour's full class, so it finds a listener base that
        // `Behaviour` itself knows nothing of, and gives null for the rest. Calling through the
        // member pointer is still virtual and reaches the behaviour's own override.
        if (auto* listener = dynamic_cast<RoomListener*>(&behaviour)) (listener->*callback)(arguments...);
    });
}

}  // namespace

void RoomBroadcaster::OnConnected() {
    Tell(&RoomListener::OnConnected);
}
void RoomBroadcaster::OnConnectedToMaster() {
    Tell(&RoomListener::OnConnectedToMaster);
}
void RoomBroadcaster::OnConnectAttemptFailed(std::string_view cause) {
    Tell(&RoomListener::OnConnectAttemptFailed, cause);
}
void RoomBroadcaster::OnConnectionFailed(std::string_view cause) {
    Tell(&RoomListener::OnConnectionFailed, cause);
}
void RoomBroadcaster::OnDisconnected() {
    Tell(&RoomListener::OnDisconnected);
}
void RoomBroadcaster::OnJoinedLobby() {
    Tell(&RoomListener::OnJoinedLobby);
}
void RoomBroadcaster::OnRoomListUpdated() {
    Tell(&RoomListener::OnRoomListUpdated);
}
void RoomBroadcaster::OnCreatedRoom() {
    Tell(&RoomListener::OnCreatedRoom);
}
void RoomBroadcaster::OnCreateRoomFailed(Net::JoinError error) {
    Tell(&RoomListener::OnCreateRoomFailed, error);
}
void RoomBroadcaster::OnJoinRoomFailed(Net::JoinError error) {
    Tell(&RoomListener::OnJoinRoomFailed, error);
}
void RoomBroadcaster::OnRandomJoinFailed(Net::JoinError error) {
    Tell(&RoomListener::OnRandomJoinFailed, error);
}
void RoomBroadcaster::OnJoinedRoom() {
    Tell(&RoomListener::OnJoinedRoom);
}
// `Network` overrides this one again, so for it the listeners hear of leaving only if that
// override calls this.
void RoomBroadcaster::OnLeftRoom() {
    Tell(&RoomListener::OnLeftRoom);
}
void RoomBroadcaster::OnPlayerEntered(const Net::Player& player) {
    Tell(&RoomListener::OnPlayerEntered, player);
}
void RoomBroadcaster::OnPlayerLeft(const Net::Player& player) {
    Tell(&RoomListener::OnPlayerLeft, player);
}
void RoomBroadcaster::OnMasterChanged(const Net::Player& newMaster) {
    Tell(&RoomListener::OnMasterChanged, newMaster);
}
void RoomBroadcaster::OnRoomPropertiesChanged(const Net::Properties& changes) {
    Tell(&RoomListener::OnRoomPropertiesChanged, changes);
}
void RoomBroadcaster::OnPlayerPropertiesChanged(const Net::Player& player, const Net::Properties& changes) {
    Tell(&RoomListener::OnPlayerPropertiesChanged, player, changes);
}

}  // namespace QuorvalDI
