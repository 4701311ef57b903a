#pragma once

#include "net/rooms/client/HubLink.h"
#include "net/rooms/client/RoomClient.h"

#include <unordered_map>

namespace Net {

/// What a room client holds for the length of one connection, and how each of the hub's events changes the client.
///
/// A listener may disconnect, which destroys the session, so nothing here touches a member after calling one.
class RoomClient::Session {
public:
    using JoinFailure = void (RoomListener::*)(JoinError);

    Session(RoomClient& owner, std::unique_ptr<Transport> transport, std::string gameVersion)
        : link(std::move(transport), std::move(gameVersion)), client(owner) {}

    /// Sends a request to make or join a room; `onFailure` is the callback that answers a refusal.
    void BeginJoin(const Wire::Request& request, JoinFailure onFailure);
    /// Nothing when this player's whole block of ids is in use.
    std::optional<int> NextViewId();
    void Apply(Wire::Event event);

    HubLink link;
    std::deque<Wire::Event> queue;
    std::unordered_map<int, int> ownerByViewId;  ///< The created objects that exist.
    double clockOrigin = 0;
    double nextSend = 0;
    double nextStates = 0;

private:
    void On(Wire::Welcome welcome);
    void On(Wire::RoomList list);
    void On(Wire::Joined joined);
    void On(Wire::JoinFailed failure);
    void On(Wire::Left);
    void On(Wire::Pong) {}
    /// Every other event belongs to a room, and is stale outside one.
    template <class Event>
    void On(Event event);

    void InRoom(Wire::PlayerEntered entered);
    void InRoom(Wire::PlayerLeft left);
    void InRoom(Wire::MasterChanged change);
    void InRoom(Wire::PlayerUpdate update);
    void InRoom(Wire::RoomUpdate update);
    void InRoom(Wire::Call call);
    void InRoom(Spawn spawn);
    void InRoom(Wire::Despawn despawn);
    void InRoom(Wire::State state);

    RoomClient& client;
    ClientState stateBeforeJoin = ClientState::ConnectedToMaster;
    JoinFailure reportJoinFailure = nullptr;
    int lastViewNumber = 0;
};

}  // namespace Net
