#pragma once

#include "net/rooms/hub/RoomHub.h"
#include "net/rooms/transport/MemoryTransport.h"

namespace Net {

/// A hub inside the process, which opens no port.
class LocalHub {
public:
    explicit LocalHub(HubSettings settings) : hub(transport, std::move(settings)) {}

    std::unique_ptr<Transport> Dial() { return transport.Dial(); }

    void Update(double now) {
        hub.Receive(now);
        hub.Tick(now);
    }

    const RoomHub& Hub() const { return hub; }

private:
    MemoryTransport transport;
    RoomHub hub;
};

}  // namespace Net
