#pragma once

#include "net/rooms/hub/RoomHub.h"
#include "net/rooms/transport/EnetTransport.h"

#include <functional>

namespace Net {

/// A hub on a UDP port.
class RoomServer {
public:
    /// A relayed message waits for half of this on average; a shorter tick means more and smaller packets.
    static constexpr std::chrono::milliseconds TickInterval{33};
    /// Datagrams are left to gather for this long, as each look at the socket costs a walk over all peers.
    static constexpr std::chrono::milliseconds GatherInterval{2};

    /// Throws `std::runtime_error` when the port cannot be opened.
    RoomServer(const ListenSettings& listen, HubSettings settings);

    std::uint16_t Port() const { return transport.Port(); }
    /// Serves on the calling thread, asking `shouldStop` at least once a tick.
    void Run(const std::function<bool()>& shouldStop);

private:
    EnetTransport transport;
    RoomHub hub;
};

}  // namespace Net
