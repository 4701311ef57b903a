/*
 * Turns each hub event into a change of the client's state, then a call to its listeners, so a
 * callback sees the new state. `Apply` picks an `On` overload by the event's type; room events
 * fall to the template, which hands them to `InRoom` only while the client is in a room.
 * `BeginJoin` prepares what `Joined` or `JoinFailed` will need.
 */
#include "net/rooms/client/Session.h"

#include <algorithm>

namespace Net {

void RoomClient::Session::BeginJoin(const Wire::Request& request, JoinFailure onFailure) {
    // A refused join puts the client back here, so this must be read before the state becomes
    // `Joining`.
    stateBeforeJoin = client.state == ClientState::ConnectedToMaster ? client.state : ClientState::JoinedLobby;
    reportJoinFailure = onFailure;
    client.state = ClientState::Joining;
    link.Send(request);
}

// Counts on from the last id given instead of seeking the lowest free one. If a block held 1000
// ids, player 3 would get 3001 first, and 3999 would be followed by 3000. Nothing is reserved: an
// id counts as free until `ownerByViewId` holds it.
std::optional<int> RoomClient::Session::NextViewId() {
    for (int tries = 0; tries < ViewIdsPerBlock; ++tries) {
        lastViewNumber = (lastViewNumber + 1) % ViewIdsPerBlock;
        const int viewId = client.localPlayer.id * ViewIdsPerBlock + lastViewNumber;
        if (!ownerByViewId.contains(viewId)) return viewId;
    }
    return std::nullopt;
}

template <class Event>
void RoomClient::Session::On(Event event) {
    if (client.InRoom()) InRoom(std::move(event));
}

void RoomClient::Session::Apply(Wire::Event event) {
    std::visit([this](auto& fields) { this->On(std::move(fields)); }, event);
}

void RoomClient::Session::On(Wire::Welcome welcome) {
    if (client.state != ClientState::Authenticating) return;
    client.region = std::move(welcome.region);
    client.state = ClientState::ConnectedToMaster;
    client.listener.OnConnectedToMaster();
}

void RoomClient::Session::On(Wire::RoomList list) {
    RoomListener& told = client.listener;
    client.roomList = std::move(list.rooms);
    if (client.state == ClientState::JoiningLobby) {
        client.state = ClientState::JoinedLobby;
        told.OnJoinedLobby();
    }
    told.OnRoomListUpdated();
}

void RoomClient::Session::On(Wire::Joined joined) {
    Player* self = joined.room.FindPlayer(joined.playerId);
    if (client.state != ClientState::Joining || !self) return;
    // The id is set first because the whole local player is copied over its entry in the snapshot.
    // `self` points into `joined.room`, so the copy must precede the move.
    client.localPlayer.id = joined.playerId;
    *self = client.localPlayer;  // It may have changed since the hub took its snapshot.
    client.room = std::move(joined.room);
    client.state = ClientState::Joined;
    clockOrigin = joined.clockOrigin;
    lastViewNumber = 0;
    client.sharedTime = 0;
    client.AdvanceClock();

    RoomListener& told = client.listener;
    // The failure callback also tells which request was made: creating a room reports one event
    // more.
    if (reportJoinFailure == &RoomListener::OnCreateRoomFailed) told.OnCreatedRoom();
    told.OnJoinedRoom();
}

void RoomClient::Session::On(Wire::JoinFailed failure) {
    if (client.state != ClientState::Joining) return;
    client.state = stateBeforeJoin;
    (client.listener.*reportJoinFailure)(failure.error);
}

void RoomClient::Session::On(Wire::Left) {
    if (client.state != ClientState::Leaving) return;
    client.state = ClientState::ConnectedToMaster;
    client.listener.OnConnectedToMaster();
}

void RoomClient::Session::InRoom(Wire::PlayerEntered entered) {
    if (client.room.FindPlayer(entered.player.id) || client.room.PlayerCount() >= Wire::MaxRoomPlayers) return;
    client.room.players.push_back(entered.player);
    client.listener.OnPlayerEntered(entered.player);
}

void RoomClient::Session::InRoom(Wire::PlayerLeft left) {
    RoomClient& self = client;
    const Player* listed = self.room.FindPlayer(left.playerId);
    if (!listed || left.playerId == self.localPlayer.id) return;
    // A copy, because the erase below invalidates `listed` while the callbacks still need the
    // player.
    const Player leaver = *listed;
    std::erase_if(self.room.players, [&](const Player& player) { return player.id == leaver.id; });
    const bool masterChanged = std::exchange(self.room.masterId, left.masterId) != left.masterId;

    std::vector<int> orphans;
    for (const auto& [viewId, ownerId] : ownerByViewId) {
        if (ownerId == leaver.id) orphans.push_back(viewId);
    }
    std::erase_if(ownerByViewId, [&](const auto& object) { return object.second == leaver.id; });
    std::ranges::sort(orphans);

    for (const int viewId : orphans) self.objects.OnDespawn(viewId);
    // Looked up only now, since an `OnDespawn` callback may have changed the player list.
    if (const Player* master = self.room.FindPlayer(left.masterId); master && masterChanged)
        self.listener.OnMasterChanged(*master);
    self.listener.OnPlayerLeft(leaver);
}

void RoomClient::Session::InRoom(Wire::MasterChanged change) {
    if (const Player* master = client.room.FindPlayer(change.masterId)) {
        client.formerMasterId = std::exchange(client.room.masterId, master->id);
        client.masterChangeTime = client.now;
        client.listener.OnMasterChanged(*master);
    }
}

void RoomClient::Session::InRoom(Wire::PlayerUpdate update) {
    if (Player* player = client.room.FindPlayer(update.playerId)) {
        player->nickName = std::move(update.nickName);
        player->properties.Apply(update.changes);
        client.listener.OnPlayerPropertiesChanged(*player, update.changes);
    }
}

void RoomClient::Session::InRoom(Wire::RoomUpdate update) {
    // The hub's correction of a refused change arrives here too and overwrites what the client had
    // set.
    client.room.isOpen = update.isOpen;
    client.room.isVisible = update.isVisible;
    client.room.properties.Apply(update.changes);
    client.listener.OnRoomPropertiesChanged(update.changes);
}

void RoomClient::Session::InRoom(Wire::Call call) {
    if (Wire::IsPlainName(call.name)) client.objects.OnCall(call.senderId, call.viewId, call.name, call.arguments);
}

void RoomClient::Session::InRoom(Spawn spawn) {
    const bool isSound = CreatorOf(spawn.viewId) != NoPlayer && Wire::IsResourcePath(spawn.path);
    // A second spawn under an id in use fails to enter the map and is not reported.
    if (isSound && ownerByViewId.emplace(spawn.viewId, spawn.ownerId).second) client.objects.OnSpawn(spawn);
}

// Reported even for ids the map lacks, since objects without a creator are not entered there but
// can be removed too.
void RoomClient::Session::InRoom(Wire::Despawn despawn) {
    ownerByViewId.erase(despawn.viewId);
    client.objects.OnDespawn(despawn.viewId);
}

void RoomClient::Session::InRoom(Wire::State state) {
    client.objects.OnState(state.viewId, state.values);
}

}  // namespace Net
