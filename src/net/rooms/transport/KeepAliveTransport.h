#pragma once

#include "net/rooms/transport/Transport.h"

#include <memory>
#include <mutex>
#include <thread>

namespace Net {

/// Keeps a transport acknowledging from a thread of its own, so that a client which is busy loading stays connected.
class KeepAliveTransport final : public Transport {
public:
    explicit KeepAliveTransport(std::unique_ptr<Transport> transport);

    std::vector<TransportEvent> Receive() override;
    void Send(PeerId peer, ByteSpan packet, Delivery delivery) override;
    void Flush() override;
    void Close(PeerId peer) override;

private:
    void Run(std::stop_token stop);
    void Collect();

    std::mutex mutex;
    std::unique_ptr<Transport> inner;
    std::vector<TransportEvent> collected;
    std::jthread thread;
};

}  // namespace Net
