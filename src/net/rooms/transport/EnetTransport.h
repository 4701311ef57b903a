#pragma once

#include "net/rooms/transport/Transport.h"

#include <chrono>
#include <memory>
#include <string>

namespace Net {

struct ListenSettings {
    static constexpr int MostSlots = 4095;  ///< What the protocol can number.
    /// Slots beyond `maxPeers` for the newcomers to a full server, which each hold only for a moment: it tells a
    /// newcomer at once that it is full, unless another address holds more than one more connection than the
    /// newcomer's, whose newest connection then gives way to it once its handshake is finished.
    static constexpr int SpareSlots = 32;
    static constexpr int MostPeers = MostSlots - SpareSlots;

    std::string address = "0.0.0.0";
    std::uint16_t port = 0;  ///< 0 picks a free one.
    int maxPeers = 4000;
    int maxPeersPerAddress = 32;
    /// A peer that acknowledges nothing for this long is gone.
    std::chrono::milliseconds timeout{10'000};
};

/// Connections over UDP.
class EnetTransport final : public Transport {
public:
    /// Accepts connections. Throws `std::runtime_error` when the address cannot be bound.
    explicit EnetTransport(const ListenSettings& settings);
    /// Starts connecting to a server. Throws `std::runtime_error` when the host is unknown.
    EnetTransport(const std::string& hostName, std::uint16_t port,
                  std::chrono::milliseconds timeout = ListenSettings().timeout);
    ~EnetTransport() override;

    std::uint16_t Port() const;
    /// Blocks until a datagram arrives, or for this long.
    void Wait(std::chrono::milliseconds longest);

    std::vector<TransportEvent> Receive() override;
    /// Whether the last `Receive` stopped at its bound before the socket was empty, or before it had handed on all that
    /// had come in.
    bool MayHoldMore() const;
    void Send(PeerId peer, ByteSpan packet, Delivery delivery) override;
    void Flush() override;
    void Close(PeerId peer) override;

private:
    struct Host;
    std::unique_ptr<Host> host;
};

}  // namespace Net
