#include "net/rooms/transport/EnetTransport.h"

#include "engine/core/Log.h"

#include <enet/enet.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace Net {
namespace {

constexpr std::size_t ChannelCount = 2;  // One for each kind of delivery, so that states never wait for a lost call.
constexpr std::size_t MaxWaitingBytes = 4 * MaxPacketBytes;
constexpr std::size_t MaxBacklogBytes = 4 * 1024 * 1024;
/// What all peers together may have yet to take. Beyond it, a peer that is far behind is dropped rather than let the
/// server grow: a crowd of peers that read slowly would otherwise hold every copy of what its rooms relay to it.
constexpr std::size_t MaxAllBacklogBytes = 128 * 1024 * 1024;
constexpr std::size_t FarBehindBytes = 256 * 1024;
/// Reliable bytes that a peer may have in the library's hands, sent or not, about one of the hub's packets: the rest
/// wait with us. Each service call walks every command that the library holds for every peer, so what it holds for
/// peers that take their data slowly must stay small.
constexpr std::size_t MaxHandedBytes = 16 * 1024;
/// Datagrams wait in the socket in the order in which they came, and what the socket cannot hold is lost, whoever sent
/// it. Each `Receive` reads all that waits and screens it (below), which is quick, so the buffer holds what a flood
/// sends while the hub handles one turn, and a ping that comes meanwhile is kept.
constexpr int ServerSocketBytes = 2 * 1024 * 1024;
constexpr int SlotBits = 12;
/// The library reads this many datagrams in one service call at most.
constexpr enet_uint32 DatagramsPerService = 256;
/// Bound one `Receive`, so that a flood cannot keep its caller from everything else. What comes in is handled only
/// once `Receive` has returned, and nothing that it answers leaves before the next, so a crowd's calls that its rooms
/// relay to many would otherwise hold up a ping that came with them for as long as all that relaying takes. What has
/// come in beyond `MaxBytesPerReceive` waits, in order, for the next `Receive`.
constexpr int MaxServicesPerReceive = 64;
constexpr std::size_t MaxBytesPerReceive = 256 * 1024;
/// The screen: one `Receive` lets in datagrams until they and what waits from before come to `MaxBytesPerReceive`, and
/// beyond that only from addresses that have sent it less than this. The rest are dropped unread, as a congested link
/// would drop them, and sent again by their senders if they matter. So the socket is emptied at every `Receive`, and
/// a player who sends little is heard at once however much others send.
constexpr std::size_t LightSenderBytes = 4 * 1024;
/// A connection that has not finished its handshake by then is forgotten. The library would wait far longer, and
/// holds a slot and one of the address's connections meanwhile. The client is told, since it has had our answer and
/// may believe itself connected: left alone, it would say hello and ping into silence until it timed out.
constexpr enet_uint32 HandshakeMs = 3000;
/// How often unfinished handshakes are looked for: each look walks every slot.
constexpr enet_uint32 HandshakeSweepMs = 50;
/// An address may have this part of its connections unfinished; the rest are forgotten at once.
constexpr int HalfOpenShare = 4;
/// A handshake counts as unfinished only once its answer is this late. The server answers a burst of handshakes at
/// once, and each client takes a round trip to answer back; one forgotten meanwhile believes itself connected.
constexpr enet_uint32 HandshakeAnswerMs = 300;

static_assert(ListenSettings::MostSlots <= ENET_PROTOCOL_MAXIMUM_PEER_ID && ListenSettings::MostSlots < 1 << SlotBits);

ENetAddress Resolve(const std::string& hostName, std::uint16_t port) {
    ENetAddress address{ENET_HOST_ANY, port};
    if (enet_address_set_host(&address, hostName.c_str()) != 0) throw std::runtime_error("unknown host " + hostName);
    return address;
}

std::string Describe(const ENetAddress& address) {
    char ip[64] = "?";
    enet_address_get_host_ip(&address, ip, sizeof ip);
    return std::string(ip) + ":" + std::to_string(address.port);
}

}  // namespace

struct EnetTransport::Host {
    /// What goes with one of the library's peer slots.
    struct Slot {
        PeerId id = 0;            ///< 0 while the slot is free.
        std::size_t backlog = 0;  ///< Bytes in the library's hands that the peer has yet to take.
        /// Reliable packets held back, oldest first from `waitingFront` on, until the library has passed on most of
        /// what it holds.
        std::vector<Bytes> waiting;
        std::size_t waitingFront = 0;
        std::size_t waitingBytes = 0;
        std::size_t* allBehind = nullptr;  ///< The host's count of what all its peers have yet to take.

        bool IsWaiting() const { return waitingFront < waiting.size(); }
        std::size_t Behind() const { return backlog + waitingBytes; }
        /// The unfinished handshake in the slot, and when it was first seen.
        enet_uint32 handshake = 0;
        enet_uint32 handshakeSince = 0;
        bool beyondLimit = false;  ///< The handshake came when the server was full, and may end in another's place.
    };

    /// Decides, for each datagram that the library reads during a `Receive`, whether it is let in: 1 drops it.
    static int Screen(ENetHost* enet, ENetEvent*) {
        Host* self = receiving;
        if (!self) return 0;
        std::size_t& fromAddress = self->takenFrom[enet->receivedAddress.host];
        if (fromAddress >= LightSenderBytes && self->taken + self->heldBytes >= MaxBytesPerReceive) return 1;
        fromAddress += enet->receivedDataLength;
        self->taken += enet->receivedDataLength;
        return 0;
    }

    /// `slotCount` slots, of which `maxPeers` may be in use; the rest are for telling newcomers that there is no room.
    Host(const ENetAddress* address, std::size_t slotCount, int maxPeers, std::chrono::milliseconds peerTimeout)
        : slots(slotCount), timeout(static_cast<enet_uint32>(peerTimeout.count())), limit(maxPeers) {
        for (Slot& slot : slots) slot.allBehind = &allBehind;
        [[maybe_unused]] static const int started = enet_initialize();
        enet.reset(enet_host_create(address, slotCount, ChannelCount, 0, 0));
        if (!enet) throw std::runtime_error(address ? "cannot listen on UDP " + Describe(*address) : "cannot open UDP");
        enet->maximumPacketSize = MaxPacketBytes;
        enet->maximumWaitingData = MaxWaitingBytes;
    }

    Slot& SlotOf(const ENetPeer& peer) { return slots[peer.incomingPeerID]; }

    ENetPeer* Find(PeerId id) {
        const std::size_t index = id & ((1u << SlotBits) - 1);
        return id != 0 && index < slots.size() && slots[index].id == id ? &enet->peers[index] : nullptr;
    }

    void Admit(ENetPeer& peer) {
        Forget(SlotOf(peer));
        if (SlotOf(peer).id == 0) ++open;
        SlotOf(peer).id = ++admitted << SlotBits | peer.incomingPeerID;
        enet_peer_timeout(&peer, 0, timeout, timeout);
    }

    void Translate(const ENetEvent& event) {
        Slot& slot = SlotOf(*event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (!MakeRoomFor(*event.peer)) return;
            Admit(*event.peer);
            // Left alone, the throttle answers a jittery round trip by dropping states, which only adds stutter.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            held.push_back({TransportEvent::Kind::Connected, slot.id});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const ENetPacket& packet = *event.packet;
            if (slot.id != 0) {
                held.push_back(
                    {TransportEvent::Kind::Packet, slot.id, Bytes(packet.data, packet.data + packet.dataLength)});
                heldBytes += packet.dataLength;
            }
            enet_packet_destroy(event.packet);
        } else if (slot.id != 0) {
            const Ending ending =
                event.data == static_cast<enet_uint32>(Ending::ServerFull) ? Ending::ServerFull : Ending::Unsaid;
            held.push_back({TransportEvent::Kind::Disconnected, std::exchange(slot.id, 0), {}, ending});
            --open;
            Forget(slot);
        }
    }

    void Hand(ENetPeer& peer, Slot& slot, ByteSpan bytes, Delivery delivery) {
        const bool reliable = delivery == Delivery::Reliable;
        ENetPacket* packet = enet_packet_create(
            bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT);
        if (!packet) return;
        slot.backlog += bytes.size();
        allBehind += bytes.size();
        packet->userData = &slot;
        packet->freeCallback = [](ENetPacket* done) {
            Slot& owner = *static_cast<Slot*>(done->userData);
            owner.backlog -= done->dataLength;
            *owner.allBehind -= done->dataLength;
        };
        if (enet_peer_send(&peer, reliable ? 0 : 1, packet) != 0) enet_packet_destroy(packet);
    }

    /// Hands the library what has waited, as far as each peer has taken what it held.
    void Feed() {
        std::erase_if(feeding, [&](std::size_t index) {
            Slot& slot = slots[index];
            for (; slot.id != 0 && slot.IsWaiting() && slot.backlog <= MaxHandedBytes; ++slot.waitingFront) {
                Hand(enet->peers[index], slot, slot.waiting[slot.waitingFront], Delivery::Reliable);
                slot.waitingBytes -= slot.waiting[slot.waitingFront].size();
                allBehind -= slot.waiting[slot.waitingFront].size();
                Bytes().swap(slot.waiting[slot.waitingFront]);
            }
            if (slot.id == 0 || !slot.IsWaiting()) {
                Forget(slot);
                return true;
            }
            if (slot.waitingFront * 2 >= slot.waiting.size()) {
                slot.waiting.erase(slot.waiting.begin(), slot.waiting.begin() + slot.waitingFront);
                slot.waitingFront = 0;
            }
            return false;
        });
    }

    static void Forget(Slot& slot) {
        std::vector<Bytes>().swap(slot.waiting);
        slot.waitingFront = 0;
        *slot.allBehind -= std::exchange(slot.waitingBytes, 0);
    }

    /// Forgets handshakes that take too long, and late ones beyond an address's share, and answers the newcomers that
    /// the spare slots hold.
    void SweepHandshakes() {
        const enet_uint32 now = enet_time_get();
        // Near the limit, a newcomer may be in a spare slot, and is answered at once rather than at the next look.
        const bool nearFull = open + ListenSettings::SpareSlots >= limit;
        if (halfOpenShare == 0 || (now - lastSweep < HandshakeSweepMs && !nearFull)) return;
        lastSweep = now;
        std::unordered_map<enet_uint32, int> halfOpen;
        std::vector<std::size_t> newcomers;
        int inUse = 0;
        int beyond = 0;
        for (std::size_t index = 0; index < enet->peerCount; ++index) {
            ENetPeer& peer = enet->peers[index];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
            ++inUse;
            if (peer.state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT &&
                peer.state != ENET_PEER_STATE_CONNECTION_SUCCEEDED)
                continue;
            Slot& slot = slots[index];
            if (slot.handshake != peer.connectID) {
                slot.handshake = peer.connectID;
                slot.handshakeSince = now;
                slot.beyondLimit = false;
                newcomers.push_back(index);
            }
            const enet_uint32 waited = now - slot.handshakeSince;
            if (waited > HandshakeMs || (waited > HandshakeAnswerMs && ++halfOpen[peer.address.host] > halfOpenShare)) {
                const Ending ending = slot.beyondLimit ? Ending::ServerFull : Ending::Unsaid;
                enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(ending));
                --inUse;
            } else {
                beyond += slot.beyondLimit;
            }
        }
        if (inUse - beyond > limit) AnswerNewcomers(newcomers, inUse - beyond - limit, beyond);
    }

    /// The latest newcomers beyond the limit: one whose address holds fewer than another may finish its handshake, as
    /// any may, and take a place once it has; the rest are told at once that the server is full. So are those beyond
    /// half of the spare slots, which are kept for telling, so that unfinished handshakes cannot hold them all.
    void AnswerNewcomers(const std::vector<std::size_t>& newcomers, int excess, int beyond) {
        const auto admitted = AdmittedByAddress();
        for (auto newcomer = newcomers.rbegin(); excess > 0 && newcomer != newcomers.rend(); ++newcomer) {
            ENetPeer& peer = enet->peers[*newcomer];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
            --excess;
            if (beyond < ListenSettings::SpareSlots / 2 && GivesWayTo(admitted, peer.address.host)) {
                slots[*newcomer].beyondLimit = true;
                ++beyond;
            } else {
                enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(Ending::ServerFull));
            }
        }
    }

    using Admitted = std::unordered_map<enet_uint32, std::vector<std::size_t>>;

    /// The slots of the connections that each address holds.
    Admitted AdmittedByAddress() const {
        Admitted admitted;
        for (std::size_t index = 0; index < slots.size(); ++index) {
            if (slots[index].id != 0) admitted[enet->peers[index].address.host].push_back(index);
        }
        return admitted;
    }

    /// The slot of the newest connection of the address that holds the most, when that holds more than one more
    /// than `address` does: one address is one party, and a party that holds most of a full server does not shut
    /// out another.
    std::optional<std::size_t> GivesWayTo(const Admitted& admitted, enet_uint32 address) const {
        const auto ours = admitted.find(address);
        const std::size_t held = ours == admitted.end() ? 0 : ours->second.size();
        const auto most = std::ranges::max_element(admitted, {}, [](const auto& from) { return from.second.size(); });
        if (most == admitted.end() || most->second.size() <= held + 1) return std::nullopt;
        return *std::ranges::max_element(most->second, {}, [&](std::size_t index) { return slots[index].id; });
    }

    /// Whether a newcomer who has finished its handshake may be admitted: a full server lets go of the connection that
    /// gives way to it, or tells it that there is no room.
    bool MakeRoomFor(ENetPeer& newcomer) {
        if (open < limit || halfOpenShare == 0) return true;
        const std::optional<std::size_t> givesWay = GivesWayTo(AdmittedByAddress(), newcomer.address.host);
        if (!givesWay) {
            enet_peer_disconnect_now(&newcomer, static_cast<enet_uint32>(Ending::ServerFull));
            return false;
        }
        ENetPeer& peer = enet->peers[*givesWay];
        Engine::Log::Info("Peer {} at {} gives way to a newcomer, as its address holds the most connections",
                          slots[*givesWay].id, Describe(peer.address));
        events.push_back({TransportEvent::Kind::Disconnected, slots[*givesWay].id});
        Drop(peer, Ending::ServerFull);
        return true;
    }

    void Drop(ENetPeer& peer, Ending ending = Ending::Unsaid) {
        if (std::exchange(SlotOf(peer).id, 0) != 0) --open;
        Forget(SlotOf(peer));
        enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(ending));
    }

    static thread_local Host* receiving;                     ///< The host whose `Receive` runs on this thread.
    std::unordered_map<enet_uint32, std::size_t> takenFrom;  ///< Bytes let in from each address in this `Receive`.
    std::size_t taken = 0;                                   ///< Bytes let in from all in this `Receive`.
    std::size_t allBehind = 0;
    std::vector<Slot> slots;  // Declared before the host, whose packets report to their slots as it is destroyed.
    std::unique_ptr<ENetHost, decltype([](ENetHost* open) { enet_host_destroy(open); })> enet;
    enet_uint32 timeout;
    int limit;              ///< Slots that may be in use; the rest are spare.
    int open = 0;           ///< Connections admitted and not yet let go of.
    int halfOpenShare = 0;  ///< 0 for a client, which has no handshakes to answer.
    enet_uint32 lastSweep = 0;
    PeerId admitted = 0;
    std::vector<TransportEvent> events;  ///< Peers dropped as they were sent to.
    std::deque<TransportEvent> held;     ///< What has come in, and is yet to be handed on.
    std::size_t heldBytes = 0;
    std::vector<std::size_t> feeding;  ///< The slots of peers with packets waiting.
    bool mayHoldMore = false;          ///< Whether the last `Receive` left anything in the socket or in `held`.
};

thread_local EnetTransport::Host* EnetTransport::Host::receiving = nullptr;

EnetTransport::EnetTransport(const ListenSettings& settings) {
    const ENetAddress address = Resolve(settings.address, settings.port);
    const int maxPeers = std::clamp(settings.maxPeers, 1, ListenSettings::MostPeers);
    host = std::make_unique<Host>(&address, maxPeers + ListenSettings::SpareSlots, maxPeers, settings.timeout);
    host->enet->duplicatePeers = settings.maxPeersPerAddress;
    host->halfOpenShare = std::max(1, settings.maxPeersPerAddress / HalfOpenShare);
    host->enet->intercept = &Host::Screen;
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_RCVBUF, ServerSocketBytes);
    enet_socket_set_option(host->enet->socket, ENET_SOCKOPT_SNDBUF, ServerSocketBytes);
}

EnetTransport::EnetTransport(const std::string& hostName, std::uint16_t port, std::chrono::milliseconds timeout) {
    const ENetAddress address = Resolve(hostName, port);
    host = std::make_unique<Host>(nullptr, 1, 1, timeout);
    ENetPeer* server = enet_host_connect(host->enet.get(), &address, ChannelCount, 0);
    if (!server) throw std::runtime_error("cannot connect to " + hostName);
    host->Admit(*server);
}

EnetTransport::~EnetTransport() {
    Flush();
    for (const Host::Slot& slot : host->slots) Close(slot.id);
}

std::uint16_t EnetTransport::Port() const {
    return host->enet->address.port;
}

void EnetTransport::Wait(std::chrono::milliseconds longest) {
    enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
    enet_socket_wait(host->enet->socket, &condition, static_cast<enet_uint32>(longest.count()));
}

std::vector<TransportEvent> EnetTransport::Receive() {
    // A service call walks every peer slot, so it is repeated only while the socket may hold more.
    ENetHost* enet = host->enet.get();
    Host::receiving = host.get();
    host->takenFrom.clear();
    host->taken = 0;
    bool mayHoldMore = true;
    for (int services = 0; mayHoldMore && services < MaxServicesPerReceive; ++services) {
        const enet_uint32 before = enet->totalReceivedPackets;
        ENetEvent event;
        int result = enet_host_service(enet, &event, 0);
        const bool stoppedEarly = result > 0 && event.type != ENET_EVENT_TYPE_RECEIVE;
        mayHoldMore = stoppedEarly || enet->totalReceivedPackets - before >= DatagramsPerService;
        if (result < 0) result = enet_host_check_events(enet, &event);
        for (; result > 0; result = enet_host_check_events(enet, &event)) host->Translate(event);
    }
    Host::receiving = nullptr;
    // What has come in is handed on in order, a turn's worth at a time.
    std::vector<TransportEvent> events = std::exchange(host->events, {});
    for (std::size_t bytes = 0; !host->held.empty() && bytes < MaxBytesPerReceive; host->held.pop_front()) {
        TransportEvent& next = host->held.front();
        bytes += next.packet.size();
        host->heldBytes -= next.packet.size();
        // A peer that has been let go of meanwhile has nothing more to say.
        if (next.kind != TransportEvent::Kind::Packet || host->Find(next.peer)) events.push_back(std::move(next));
    }
    host->mayHoldMore = mayHoldMore || !host->held.empty();
    host->Feed();
    host->SweepHandshakes();
    return events;
}

bool EnetTransport::MayHoldMore() const {
    return host->mayHoldMore;
}

void EnetTransport::Send(PeerId id, ByteSpan bytes, Delivery delivery) {
    ENetPeer* peer = host->Find(id);
    if (!peer) return;
    Host::Slot& slot = host->SlotOf(*peer);
    const bool farBehind = host->allBehind > MaxAllBacklogBytes && slot.Behind() > FarBehindBytes;
    if (slot.Behind() > MaxBacklogBytes || farBehind) {
        Engine::Log::Warning("Peer {} does not keep up with what it is sent", id);
        host->Drop(*peer);
        host->events.push_back({TransportEvent::Kind::Disconnected, id});
        return;
    }
    // States are never held back: one that waited would be stale, and they take a channel of their own.
    if (delivery == Delivery::Reliable && (slot.IsWaiting() || slot.backlog > MaxHandedBytes)) {
        if (!slot.IsWaiting()) host->feeding.push_back(peer->incomingPeerID);
        slot.waiting.emplace_back(bytes.begin(), bytes.end());
        slot.waitingBytes += bytes.size();
        host->allBehind += bytes.size();
        return;
    }
    host->Hand(*peer, slot, bytes, delivery);
}

void EnetTransport::Flush() {
    host->Feed();
    enet_host_flush(host->enet.get());
}

void EnetTransport::Close(PeerId id) {
    if (ENetPeer* peer = host->Find(id)) host->Drop(*peer);
}

}  // namespace Net
