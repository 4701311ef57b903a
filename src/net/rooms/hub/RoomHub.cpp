#include "net/rooms/hub/RoomHub.h"

#include "engine/core/Log.h"
#include "net/rooms/hub/RoomFilter.h"

#include <algorithm>
#include <cmath>

namespace Net {
namespace {

namespace Log = Engine::Log;
using Stage = HubPeer::Stage;

constexpr double RoomListSeconds = 5;
/// Charged to a peer's allowance on top of a request's bytes, for work that its size does not show.
constexpr double RequestCost = 16;
constexpr double RefusalCost = 16 * 1024;
constexpr double SearchCost = 16 * 1024;
/// A search pays these on top, for each room that it looks at and each comparison of its filter with a room. So the
/// longest search that a legitimate client makes, over a full hub, costs a few percent of its burst.
constexpr double RoomVisitCost = 8;
constexpr double ComparisonCost = 16;

/// What only a game that plays sends, unasked. Pings of the clock come from the connection alone.
template <class Request>
constexpr bool showsPlay = std::is_same_v<Request, Wire::Call> || std::is_same_v<Request, Wire::State> ||
                           std::is_same_v<Request, Spawn> || std::is_same_v<Request, Wire::Despawn> ||
                           std::is_same_v<Request, Wire::RoomUpdate> || std::is_same_v<Request, Wire::PlayerUpdate> ||
                           std::is_same_v<Request, Wire::HandOver> || std::is_same_v<Request, Wire::Kick>;

/// What travels unreliably, apart from the reliable Hello. A hurried client whose link lost the end of its handshake
/// has such requests arrive before its Hello, which is sent again; they are passed over rather than taken for a
/// stranger's, and a peer that never says hello is still dropped at its deadline.
template <class Request>
constexpr bool mayOvertakeHello = std::is_same_v<Request, Wire::Ping> || std::is_same_v<Request, Wire::State>;

template <class Request>
constexpr bool isSearch = std::is_same_v<Request, Wire::JoinLobby> || std::is_same_v<Request, Wire::CreateRoom> ||
                          std::is_same_v<Request, Wire::JoinRoom> || std::is_same_v<Request, Wire::JoinRandomRoom>;

Refusal FailJoin(HubPeer& peer, JoinError error) {
    peer.outbox.Add(Wire::EncodeEvent(Wire::JoinFailed{error}));
    return error == JoinError::BadFilter || error == JoinError::BadOptions ? Refusal(ToString(error)) : Refusal();
}

}  // namespace

RoomHub::RoomHub(Transport& peerTransport, HubSettings hubSettings)
    : transport(peerTransport), settings(std::move(hubSettings)) {}

void RoomHub::Receive(double time) {
    now = time;
    ++turn;
    for (const TransportEvent& event : transport.Receive()) {
        const auto known = peers.find(event.peer);
        if (event.kind == TransportEvent::Kind::Connected)
            Admit(event.peer);
        else if (known != peers.end() && event.kind == TransportEvent::Kind::Packet)
            Arrive(known->second, event.packet);
        else if (known != peers.end())
            gone.push_back(event.peer);
    }
    for (std::size_t count = waiting.size(); count > 0; --count) {
        const auto known = peers.find(waiting.front());
        waiting.pop_front();
        if (known != peers.end() && ReadOn(known->second) && !known->second.unread.empty())
            waiting.push_back(known->first);
    }
    for (std::size_t count = 0; count < GonePerReceive && !gone.empty(); ++count) {
        const auto known = peers.find(gone.front());
        gone.pop_front();
        if (known != peers.end()) Drop(known->second, "disconnected");
    }
}

void RoomHub::Tick(double time) {
    now = time;
    for (auto next = peers.begin(); next != peers.end();) {
        HubPeer& peer = (next++)->second;
        if (const auto reason = MissedDeadline(peer)) Drop(peer, *reason);
    }
    if (now >= nextRoomLists) SendRoomLists();
    for (auto& [id, peer] : peers) peer.outbox.SendTo(transport, id);
    transport.Flush();
}

void RoomHub::Admit(PeerId id) {
    HubPeer& peer = peers[id];
    peer.id = id;
    peer.lastHeard = now;
    peer.allowance = settings.burstBytes;
    SetStage(peer, Stage::Connected);
}

void RoomHub::Arrive(HubPeer& peer, ByteSpan packet) {
    // The refill pays off what the peer owes for catching up, while it goes on refilling the allowance too: a debt
    // delays the peer's next join, and never what it may send in the room that it has joined.
    const double refill = (now - peer.lastHeard) * settings.bytesPerSecond;
    peer.owed = std::max(0.0, peer.owed - refill);
    peer.allowance = std::min(settings.burstBytes, peer.allowance + refill);
    peer.allowance -= static_cast<double>(packet.size());
    peer.lastHeard = now;
    if (peer.allowance < 0) return Drop(peer, "sent too much");

    if (!peer.unread.empty()) {
        if (peer.unreadBytes + packet.size() > MaxUnreadBytes) return Drop(peer, "asked faster than it is answered");
        peer.unread.emplace_back(packet.begin(), packet.end());
        peer.unreadBytes += packet.size();
        return;
    }
    const std::optional<std::size_t> read = Read(peer, packet);
    if (!read || *read == packet.size()) return;
    peer.unread.emplace_back(packet.begin() + static_cast<std::ptrdiff_t>(*read), packet.end());
    peer.unreadBytes = peer.unread.back().size();
    waiting.push_back(peer.id);
}

std::optional<std::size_t> RoomHub::Read(HubPeer& peer, ByteSpan packet) {
    if (peer.turn != turn) {
        peer.turn = turn;
        peer.spentInTurn = 0;
    }
    if (peer.spentInTurn >= settings.turnShareBytes) return 0;
    bool overtookHello = false;
    const std::size_t read = Wire::DecodeRequests(packet, [&](std::optional<Wire::Request> request) {
        const double before = peer.allowance;
        peer.allowance -= RequestCost;
        overtookHello = peer.stage == Stage::Connected && request &&
                        std::visit([]<class Request>(const Request&) { return mayOvertakeHello<Request>; }, *request);
        if (overtookHello) {
            // Passed over, and paid for like any other request.
        } else if (const Refusal refusal = request ? Dispatch(peer, std::move(*request)) : "malformed message") {
            Log::Warning("Peer {} refused: {}", peer.id, *refusal);
            peer.allowance -= RefusalCost;
        }
        // A hub that trusts its peers gives them an endless allowance, which no charge changes, so their share of a
        // turn never fills.
        if (std::isfinite(peer.allowance)) peer.spentInTurn += before - peer.allowance;
        return peer.allowance >= 0 && (peer.stage != Stage::Connected || overtookHello) &&
               peer.spentInTurn < settings.turnShareBytes;
    });

    if (peer.stage == Stage::Connected && !overtookHello) {
        Drop(peer, "is no client of this protocol");
        return std::nullopt;
    }
    if (peer.allowance < 0) {
        Drop(peer, "sent too much");
        return std::nullopt;
    }
    return read;
}

bool RoomHub::ReadOn(HubPeer& peer) {
    while (!peer.unread.empty()) {
        const ByteSpan rest = ByteSpan(peer.unread.front()).subspan(peer.unreadFrom);
        const std::optional<std::size_t> read = Read(peer, rest);
        if (!read) return false;
        peer.unreadBytes -= *read;
        if (*read < rest.size()) {
            peer.unreadFrom += *read;
            break;
        }
        peer.unread.pop_front();
        peer.unreadFrom = 0;
    }
    return true;
}

template <class Request>
Refusal RoomHub::Handle(HubPeer& peer, Request request) {
    if (peer.room) return peer.room->Handle(peer, std::move(request));
    // States travel apart from everything else, so a few may trail the request to leave.
    return std::is_same_v<Request, Wire::State> ? Refusal() : "not in a room";
}

Refusal RoomHub::Dispatch(HubPeer& peer, Wire::Request request) {
    const auto handle = [&]<class Request>(Request& fields) -> Refusal {
        if (std::is_same_v<Request, Wire::Hello> != (peer.stage == Stage::Connected)) return "out of turn";
        if (showsPlay<Request>) peer.lastPlayed = now;
        if (isSearch<Request> && peer.room) return "already in a room";
        if (isSearch<Request>) peer.allowance -= SearchCost;
        constexpr bool isJoin =
            std::is_same_v<Request, Wire::JoinRoom> || std::is_same_v<Request, Wire::JoinRandomRoom>;
        if (isJoin && peer.owed > 0) return FailJoin(peer, JoinError::ServerFull);
        return Handle(peer, std::move(fields));
    };
    return std::visit(handle, request);
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::Hello hello) {
    if (hello.protocol != Wire::ProtocolVersion || !Wire::IsPlainName(hello.gameVersion)) return "unknown protocol";
    peer.gameVersion = std::move(hello.gameVersion);
    SetStage(peer, Stage::Greeted);
    peer.outbox.Add(Wire::EncodeEvent(Wire::Welcome{settings.region, now}));
    if (settings.logsEvents) Log::Info("Peer {} connected with version '{}'", peer.id, peer.gameVersion);
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::Ping ping) {
    // Not left for the next tick: the wait would count as distance and skew the client's clock.
    transport.Send(peer.id, Wire::EncodeEvent(Wire::Pong{ping.clientTime, now}), Delivery::Sequenced);
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::JoinLobby request) {
    peer.lobby = std::move(request.lobby);
    SetStage(peer, Stage::InLobby);
    peer.outbox.Add(RoomListFor(peer));
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::CreateRoom request) {
    RoomOptions& options = request.options;
    const Properties asked = std::exchange(options.properties, {});
    if (!Wire::IsPlainName(options.name) || !ApplyWithinLimits(options.properties, asked, settings))
        return FailJoin(peer, JoinError::BadOptions);
    if (FindRoom(peer, options.name)) return FailJoin(peer, JoinError::NameTaken);
    if (rooms.size() >= settings.maxRooms) return FailJoin(peer, JoinError::ServerFull);
    Enter(peer, rooms.emplace_back(std::move(options), peer.gameVersion, now, settings));
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::JoinRoom request) {
    HubRoom* room = FindRoom(peer, request.name);
    if (const std::optional<JoinError> obstacle = room ? room->JoinObstacle() : JoinError::NoSuchRoom)
        return FailJoin(peer, *obstacle);
    Enter(peer, *room);
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::JoinRandomRoom request) {
    const std::optional<RoomFilter> filter = RoomFilter::Parse(request.filter);
    if (!filter) return FailJoin(peer, JoinError::BadFilter);
    // The search stops where its cost would overdraw the allowance, and so is never dearer than what its sender
    // may spend.
    std::size_t visited = 0;
    std::size_t comparisons = 0;
    const auto cost = [&] { return visited * RoomVisitCost + comparisons * ComparisonCost; };
    auto match = rooms.begin();
    for (; match != rooms.end() && cost() <= peer.allowance; ++match) {
        ++visited;
        if (match->IsListedIn(peer.gameVersion, request.lobby) &&
            match->Matches(*filter, request.maxPlayers, comparisons))
            break;
    }
    peer.allowance -= cost();
    if (match == rooms.end() || peer.allowance < 0) return FailJoin(peer, JoinError::NoMatch);
    Enter(peer, *match);
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::LeaveRoom) {
    // Answered even outside a room: the client may be giving up a join that has failed meanwhile.
    Leave(peer);
    SetStage(peer, Stage::Greeted);
    peer.outbox.Add(Wire::EncodeEvent(Wire::Left{}));
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::ClaimMaster claim) {
    return peer.room ? peer.room->Handle(peer, claim, now) : "not in a room";
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::Kick kick) {
    if (!peer.room || !peer.room->IsMaster(peer)) return "only the master closes a connection";
    HubPeer* member = peer.room->FindMember(kick.playerId);
    if (!member || member == &peer) return {};
    if (!peer.room->MaySendAway(peer, *member)) return "the master sent away a player who came before it";
    Drop(*member, "was sent away by the master");
    return {};
}

Refusal RoomHub::Handle(HubPeer& peer, Wire::PlayerUpdate update) {
    if (!ApplyWithinLimits(peer.player.properties, update.changes, settings)) return "too many player properties";
    peer.player.nickName = update.nickName;
    update.playerId = peer.player.id;
    if (peer.room) peer.room->TellOthers(peer, Wire::EncodeEvent(std::move(update)));
    return {};
}

HubRoom* RoomHub::FindRoom(HubPeer& asker, std::string_view name) {
    std::size_t visited = 0;
    const auto found = std::ranges::find_if(rooms, [&](const HubRoom& room) {
        ++visited;
        return room.Name() == name && room.GameVersion() == asker.gameVersion;
    });
    asker.allowance -= visited * RoomVisitCost;
    return found == rooms.end() ? nullptr : &*found;
}

Bytes RoomHub::RoomListFor(HubPeer& asker) const {
    Wire::RoomList list;
    std::size_t visited = 0;
    for (auto room = rooms.rbegin(); room != rooms.rend() && list.rooms.size() < Wire::MaxListedRooms; ++room) {
        ++visited;
        if (room->IsListedIn(asker.gameVersion, asker.lobby)) list.rooms.push_back(room->Info());
    }
    asker.allowance -= visited * RoomVisitCost;
    return Wire::EncodeEvent(std::move(list));
}

void RoomHub::SendRoomLists() {
    nextRoomLists = now + RoomListSeconds;
    std::map<std::pair<std::string_view, std::string_view>, Bytes> lists;
    for (auto& [id, peer] : peers) {
        if (peer.stage != Stage::InLobby) continue;
        Bytes& list = lists[{peer.gameVersion, peer.lobby}];
        if (list.empty()) list = RoomListFor(peer);
        peer.outbox.Add(list);
    }
}

void RoomHub::Enter(HubPeer& peer, HubRoom& room) {
    // A joiner owes what it is sent to catch up, and joins no other room until the refill has paid that, so that
    // joining and leaving a room over and over is paced at what the hub may send a peer. It is not taken from the
    // allowance: what the room keeps is what the others put there, up to a share for each of them, and in all more
    // than a joiner's whole burst, which would leave it nothing to play with. A hub that trusts its peers gives them
    // an endless allowance, and they owe nothing.
    const std::size_t replayed = room.Add(peer, now);
    if (std::isfinite(peer.allowance)) peer.owed += static_cast<double>(replayed);
    SetStage(peer, Stage::InRoom);
    if (settings.logsEvents) Log::Info("Peer {} is player {} in room '{}'", peer.id, peer.player.id, room.Name());
}

void RoomHub::Leave(HubPeer& peer) {
    HubRoom* room = peer.room;
    if (!room) return;
    room->Remove(peer);
    if (settings.logsEvents)
        Log::Info("Peer {} left room '{}'{}", peer.id, room->Name(), room->IsEmpty() ? ", which is now gone" : "");
    if (room->IsEmpty()) rooms.remove_if([room](const HubRoom& other) { return &other == room; });
}

void RoomHub::SetStage(HubPeer& peer, Stage stage) const {
    peer.stage = stage;
    peer.stageSince = now;
}

std::optional<std::string_view> RoomHub::MissedDeadline(const HubPeer& peer) const {
    if (peer.stage == Stage::Connected && now - peer.stageSince > settings.helloSeconds) return "never said hello";
    if (peer.stage == Stage::Greeted && now - peer.stageSince > settings.settleSeconds)
        return "entered neither a lobby nor a room";
    if (now - peer.lastHeard > settings.silenceSeconds) return "fell silent";
    return std::nullopt;
}

void RoomHub::Drop(HubPeer& peer, std::string_view reason) {
    const PeerId id = peer.id;
    Leave(peer);
    if (settings.logsEvents) Log::Info("Peer {} {}", id, reason);
    transport.Close(id);
    peers.erase(id);
}

}  // namespace Net
