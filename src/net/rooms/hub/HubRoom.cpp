/*
 * Runs one room on the hub: who is in it, who is master, its options, and the history that brings
 * late joiners up to date. Each `Handle` checks the sender's right to a request, changes the room
 * and queues the resulting event in the members' outboxes. Senders are mostly left out because
 * they have applied their own change already; some refusals therefore send them a correction. An
 * empty `Refusal` can also mean that the request was outdated and ignored.
 */
#include "net/rooms/hub/HubRoom.h"

#include "net/rooms/hub/RoomFilter.h"
#include "net/rooms/wire/Codec.h"

#include <algorithm>

namespace Net {
namespace {

/// Each room has a clock of its own, so that its readings fit a float however long the hub has run. It starts here
/// and not at zero, which the game uses for "not yet".
constexpr double FirstClockReading = 1;

}  // namespace

bool ApplyWithinLimits(Properties& properties, const Properties& changes, const HubSettings& settings) {
    // The limits apply to the merged result, and a copy is tested so that a refusal changes
    // nothing. With a limit of 10, 9 properties and 2 new keys make 11, and neither key is taken.
    Properties changed = properties;
    changed.Apply(changes);
    if (changed.size() > MaxPropertyCount || EncodedSize(changed) > settings.maxPropertyBytes) return false;
    properties = std::move(changed);
    return true;
}

// A room made at hub time 500 gets the origin 499, so its clock starts at 1.
HubRoom::HubRoom(RoomOptions roomOptions, std::string version, double hubTime, const HubSettings& hubSettings)
    : settings(hubSettings),
      options(std::move(roomOptions)),
      gameVersion(std::move(version)),
      clockOrigin(hubTime - FirstClockReading),
      history(hubSettings) {
    RefreshListedProperties();
}

// Full and closed rooms stay listed; `Info` shows that they are.
bool HubRoom::IsListedIn(std::string_view version, std::string_view lobby) const {
    return options.isVisible && gameVersion == version && options.lobby == lobby;
}

// The filter comes last, so a room that cannot be joined or has too many seats adds nothing to
// `comparisons`. Visibility, version and lobby are left to `IsListedIn`.
bool HubRoom::Matches(const RoomFilter& filter, int maxPlayers, std::size_t& comparisons) const {
    return !JoinObstacle() && options.maxPlayers <= maxPlayers && filter.Matches(listedProperties, comparisons);
}

RoomInfo HubRoom::Info() const {
    return {options.name, static_cast<int>(members.size()), options.maxPlayers, options.isOpen};
}

std::optional<JoinError> HubRoom::JoinObstacle() const {
    if (!options.isOpen || !FreePlayerId()) return JoinError::RoomClosed;
    if (std::ssize(members) >= options.maxPlayers) return JoinError::RoomFull;
    return std::nullopt;
}

// Call only when `JoinObstacle` finds nothing, because the free id is dereferenced unchecked. The
// id must be set before the insertion, which keeps `members` sorted by it, and the peer must be a
// member before the snapshot, in which the client looks for itself. Unlike player ids, entry
// numbers are not reused.
std::size_t HubRoom::Add(HubPeer& peer, double now) {
    peer.room = this;
    peer.player.id = *FreePlayerId();
    peer.entry = ++entries;
    peer.enteredAt = now;
    peer.lastPlayed = now;
    peer.replacedEntry = 0;
    lastPlayerId = std::max(lastPlayerId, peer.player.id);
    if (members.empty()) masterId = peer.player.id;
    members.insert(
        std::ranges::upper_bound(members, peer.player.id, {}, [](const HubPeer* member) { return member->player.id; }),
        &peer);

    TellOthers(peer, Wire::EncodeEvent(Wire::PlayerEntered{peer.player}));
    // `Joined` has to precede the replay: a client drops room events until it has joined.
    peer.outbox.Add(Wire::EncodeEvent(Wire::Joined{peer.player.id, clockOrigin, Snapshot()}));
    return history.Replay(peer.outbox);
}

void HubRoom::Remove(HubPeer& peer) {
    std::erase(members, &peer);
    history.ForgetOwner(peer.player.id);
    // The leaver is already erased, so the lowest remaining id takes over: when master 2 leaves 2,
    // 5 and 7, it is 5.
    if (IsMaster(peer)) masterId = members.empty() ? NoPlayer : members.front()->player.id;
    TellOthers(peer, Wire::EncodeEvent(Wire::PlayerLeft{peer.player.id, masterId}));
    // Cleared last, since the steps above still read the player's id.
    peer.room = nullptr;
    peer.player.id = NoPlayer;
    peer.entry = 0;
}

HubPeer* HubRoom::FindMember(int playerId) const {
    const auto found = std::ranges::find(members, playerId, [](const HubPeer* peer) { return peer->player.id; });
    return found == members.end() ? nullptr : *found;
}

void HubRoom::TellOthers(const HubPeer& sender, ByteSpan message, Delivery delivery) {
    for (HubPeer* member : members) {
        if (member != &sender) member->outbox.Add(message, delivery);
    }
}

Refusal HubRoom::Handle(HubPeer& sender, Wire::ClaimMaster claim, double now) {
    if (claim.replacedId != masterId || IsMaster(sender)) return {};
    // A master alone streams nothing, since nobody would take it, so its silence counts only from when the claimant
    // came to hear it.
    const HubPeer* master = FindMember(masterId);
    // With a limit of 10 seconds, a master last active at 100 and a claimant who entered at 105, a
    // claim at 112 is refused, as only 7 seconds count; from 115 on it passes this test.
    if (master && now - std::max(master->lastPlayed, sender.enteredAt) < settings.masterSilenceSeconds)
        return "claimed to be master while the master still plays";
    for (const HubPeer* member : members) {
        if (member != master && member->entry < sender.entry && !HasFallenSilent(*member, now))
            return "claimed to be master ahead of a player who came before it";
    }
    sender.replacedEntry = master ? master->entry : 0;
    MakeMaster(sender);
    return {};
}

// A master that entered third and claimed the place of the first may send away the first, the
// fourth and later ones, but not the second.
bool HubRoom::MaySendAway(const HubPeer& master, const HubPeer& member) const {
    return IsMaster(master) && (member.entry > master.entry || member.entry == master.replacedEntry);
}

bool HubRoom::HasFallenSilent(const HubPeer& member, double now) const {
    return now - member.lastPlayed >= settings.masterSilenceSeconds;
}

Refusal HubRoom::Handle(HubPeer& sender, Wire::HandOver handOver) {
    if (!IsMaster(sender)) return "only the master hands its place on";
    // The player may have left meanwhile, and the hub has passed the place on already.
    if (HubPeer* heir = FindMember(handOver.playerId); heir && heir != &sender) MakeMaster(*heir);
    return {};
}

// Goes to the new master as well, which learns of its place from this event.
void HubRoom::MakeMaster(HubPeer& member) {
    masterId = member.player.id;
    const Bytes message = Wire::EncodeEvent(Wire::MasterChanged{masterId});
    for (HubPeer* each : members) each->outbox.Add(message);
}

Refusal HubRoom::Handle(HubPeer& sender, Wire::RoomUpdate update) {
    if (IsMaster(sender) && ApplyWithinLimits(options.properties, update.changes, settings)) {
        options.isOpen = update.isOpen;
        options.isVisible = update.isVisible;
        // Random joins are matched against this copy, which would otherwise keep the old values.
        RefreshListedProperties();
        TellOthers(sender, Wire::EncodeEvent(std::move(update)));
        return {};
    }

    // The sender has applied the batch to its own copy already, so it gets the true values back.
    Wire::RoomUpdate correction{options.isOpen, options.isVisible, {}};
    for (const auto& [key, value] : update.changes) correction.changes.Set(key, options.properties[key]);
    sender.outbox.Add(Wire::EncodeEvent(std::move(correction)));
    return IsMaster(sender) ? "too many room properties" : "only the master changes the room";
}

Refusal HubRoom::Handle(HubPeer& sender, Wire::Call call) {
    if (!Wire::IsPlainName(call.name)) return "malformed call name";
    if (!OwnerOf(call.viewId)) return {};

    // Set by the hub, so a sender cannot speak under another player's id.
    call.senderId = sender.player.id;
    const Wire::Route route = call.route;
    const int viewId = call.viewId;
    const int receiverId = route == Wire::Route::Master ? masterId : call.receiverId;
    const Bytes message = Wire::EncodeEvent(std::move(call));

    // Kept before it is sent: a call that the history refuses reaches nobody.
    if (route == Wire::Route::OthersBuffered &&
        !history.Keep({RoomHistory::Kind::Call, viewId, sender.player.id, message}))
        return "too many buffered calls";
    if (route == Wire::Route::Others || route == Wire::Route::OthersBuffered)
        TellOthers(sender, message);
    else if (HubPeer* receiver = FindMember(receiverId))
        receiver->outbox.Add(message);
    return {};
}

Refusal HubRoom::Handle(HubPeer& sender, Spawn spawn) {
    // Sends no despawn, unlike the refusals below, as that could remove an object the sender
    // rightly has under this id.
    if (CreatorOf(spawn.viewId) != sender.player.id || history.FindObject(spawn.viewId))
        return "that object id is not free for this player";

    const Bytes message = Wire::EncodeEvent(spawn);
    Refusal refusal;
    if (!Wire::IsResourcePath(spawn.path))
        refusal = "malformed object path";
    else if (spawn.ownerId == NoPlayer ? !IsMaster(sender) : spawn.ownerId != sender.player.id)
        refusal = "an object for another owner";
    else if (!history.Keep({RoomHistory::Kind::Spawn, spawn.viewId, spawn.ownerId, message}))
        refusal = "too many objects";

    if (refusal)  // The sender has made its own copy already.
        sender.outbox.Add(Wire::EncodeEvent(Wire::Despawn{spawn.viewId}));
    else
        TellOthers(sender, message);
    return refusal;
}

Refusal HubRoom::Handle(HubPeer& sender, Wire::Despawn despawn) {
    const std::optional<int> ownerId = OwnerOf(despawn.viewId);
    if (!ownerId) return {};
    if (*ownerId != sender.player.id && !IsMaster(sender)) return "only its owner or the master destroys an object";

    const Bytes message = Wire::EncodeEvent(despawn);
    history.ForgetObject(despawn.viewId);
    TellOthers(sender, message);
    // Forgetting a spawned object is enough, but a placed one exists without an entry, so its
    // removal must be recorded.
    const bool isPlaced = CreatorOf(despawn.viewId) == NoPlayer;
    if (isPlaced && !history.Keep({RoomHistory::Kind::Removal, despawn.viewId, NoPlayer, message}))
        return "too many removed objects to tell late joiners of";
    return {};
}

Refusal HubRoom::Handle(HubPeer& sender, Wire::State state) {
    // States overtake spawns and trail changes of master, so one that does not fit is no offence.
    const std::optional<int> ownerId = OwnerOf(state.viewId);
    // The master speaks for objects that have no owner.
    if (ownerId && (*ownerId == NoPlayer ? masterId : *ownerId) == sender.player.id)
        TellOthers(sender, Wire::EncodeEvent(std::move(state)), Delivery::Sequenced);
    return {};
}

// The history means opposite things for the two kinds: a placed object exists, without an owner,
// until an entry records its removal, while a spawned one exists only as long as it has an entry.
// Nothing means that the object is gone.
std::optional<int> HubRoom::OwnerOf(int viewId) const {
    const RoomHistory::Entry* entry = history.FindObject(viewId);
    if (CreatorOf(viewId) == NoPlayer) return entry ? std::nullopt : std::optional(NoPlayer);
    return entry ? std::optional(entry->ownerId) : std::nullopt;
}

std::optional<int> HubRoom::FreePlayerId() const {
    // Ids rise until the range is used up: after 5 comes 6, even if 3 has left.
    if (lastPlayerId < Wire::MaxPlayerId) return lastPlayerId + 1;
    // A block of view ids goes with each player id, so an id is free only when no object of its block remains.
    for (int id = 1; id <= Wire::MaxPlayerId; ++id) {
        if (!FindMember(id) && !history.HasObjectsOf(id)) return id;
    }
    return std::nullopt;
}

Room HubRoom::Snapshot() const {
    Room room{options.name, options.maxPlayers, options.isOpen, options.isVisible, masterId, options.properties, {}};
    for (const HubPeer* member : members) room.players.push_back(member->player);
    return room;
}

// Rebuilt from nothing, and only from `lobbyKeys`, so a filter cannot see the room's other
// properties.
void HubRoom::RefreshListedProperties() {
    listedProperties = {};
    for (const std::string& key : options.lobbyKeys) listedProperties.Set(key, options.properties[key]);
}

}  // namespace Net
