#pragma once

#include "net/rooms/wire/Bytes.h"

#include <optional>

namespace Net {

/// Names one connection of a transport. Never reused.
using PeerId = std::uint64_t;

enum class Delivery {
    Reliable,   ///< Always arrives, in order.
    Sequenced,  ///< May be lost, but never arrives after a later one.
};

/// Why the other end ended a connection, where it said.
enum class Ending : std::uint32_t {
    Unsaid = 0,
    ServerFull = 1,  ///< The server holds as many connections as it may.
};

struct TransportEvent {
    enum class Kind { Connected, Packet, Disconnected };

    Kind kind = Kind::Packet;
    PeerId peer = 0;
    Bytes packet{};
    Ending ending = Ending::Unsaid;  ///< Of a `Disconnected`.
};

/// Moves packets between one end and its peers. A client's transport has a single peer, the hub; a failed attempt to
/// reach it ends in `Disconnected` without `Connected`. Destroying a transport closes its connections.
class Transport {
public:
    virtual ~Transport() = default;

    /// Everything that happened since the last call, in order. Never blocks.
    virtual std::vector<TransportEvent> Receive() = 0;
    /// Does nothing for a peer that is gone.
    virtual void Send(PeerId peer, ByteSpan packet, Delivery delivery) = 0;
    /// Puts what was sent on its way.
    virtual void Flush() {}
    /// Ends a connection. Only the other end is told.
    virtual void Close(PeerId peer) = 0;
};

}  // namespace Net
