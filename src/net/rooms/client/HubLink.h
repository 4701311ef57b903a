#pragma once

#include "net/rooms/client/HubClock.h"
#include "net/rooms/transport/Outbox.h"
#include "net/rooms/wire/Protocol.h"

#include <deque>
#include <memory>

namespace Net {

class LocalHub;

/// One connection to a hub: says hello, batches requests, decodes events and keeps the clocks together.
class HubLink {
public:
    /// Without a transport, the link talks to a hub of its own inside the process.
    HubLink(std::unique_ptr<Transport> hubTransport, std::string gameVersion);
    ~HubLink();

    /// Whether the transport has reached the hub, now or earlier.
    bool WasReached() const { return hub.has_value(); }
    bool IsLost() const { return isLost; }
    /// Whether the server ended the connection because it holds no more.
    bool WasFull() const { return wasFull; }
    bool IsLocal() const { return localHub != nullptr; }
    double HubTime(double now) const { return clock.HubTime(now); }

    void Send(const Wire::Request& request);
    void Flush(double now);
    /// Appends the events that have arrived.
    void Receive(double now, std::deque<Wire::Event>& events);

private:
    void Read(double now, ByteSpan packet, std::deque<Wire::Event>& events);

    std::unique_ptr<LocalHub> localHub;
    std::unique_ptr<Transport> transport;
    std::optional<PeerId> hub;
    bool isLost = false;
    bool wasFull = false;
    Outbox outbox;
    HubClock clock;
    std::optional<double> helloTime;
    std::optional<double> nextPing;  ///< Nothing until the hub's welcome.
};

}  // namespace Net
