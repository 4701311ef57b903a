#pragma once

#include "net/rooms/transport/Transport.h"

#include <map>
#include <memory>

namespace Net {

/// One end of connections that never leave the process. Either end may be destroyed first.
class MemoryTransport final : public Transport {
public:
    MemoryTransport() = default;
    MemoryTransport(const MemoryTransport&) = delete;
    MemoryTransport& operator=(const MemoryTransport&) = delete;
    ~MemoryTransport() override;

    /// A new end that is connected to this one.
    std::unique_ptr<Transport> Dial();

    std::vector<TransportEvent> Receive() override;
    void Send(PeerId peer, ByteSpan packet, Delivery delivery) override;
    void Close(PeerId peer) override;

private:
    std::map<PeerId, MemoryTransport*> peers;  ///< Both ends know a connection by the same id.
    std::vector<TransportEvent> inbox;
    PeerId lastId = 0;
};

}  // namespace Net
