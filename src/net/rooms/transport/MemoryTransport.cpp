/*
 * Each end holds plain pointers to its partners and writes straight into their inboxes. `Receive`
 * empties only its own. No lock guards any of this, so connected ends belong on one thread.
 */
#include "net/rooms/transport/MemoryTransport.h"

#include <utility>

namespace Net {

// `Close` removes one entry here each time, which ends the loop, and the matching entry at the
// other end, which would otherwise dangle.
MemoryTransport::~MemoryTransport() {
    while (!peers.empty()) Close(peers.begin()->first);
}

std::unique_ptr<Transport> MemoryTransport::Dial() {
    auto other = std::make_unique<MemoryTransport>();
    const PeerId id = ++lastId;
    peers[id] = other.get();
    other->peers[id] = this;
    inbox.push_back({TransportEvent::Kind::Connected, id});
    other->inbox.push_back({TransportEvent::Kind::Connected, id});
    return other;
}

std::vector<TransportEvent> MemoryTransport::Receive() {
    return std::exchange(inbox, {});
}

void MemoryTransport::Send(PeerId peer, ByteSpan packet, Delivery) {
    if (const auto found = peers.find(peer); found != peers.end() && packet.size() <= MaxPacketBytes)
        found->second->inbox.push_back({TransportEvent::Kind::Packet, peer, Bytes(packet.begin(), packet.end())});
}

void MemoryTransport::Close(PeerId peer) {
    if (const auto closed = peers.extract(peer)) {
        closed.mapped()->peers.erase(peer);
        closed.mapped()->inbox.push_back({TransportEvent::Kind::Disconnected, peer});
    }
}

}  // namespace Net
