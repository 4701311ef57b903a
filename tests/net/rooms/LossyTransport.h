#pragma once

#include <deque>
#include <memory>

#include "engine/core/Random.h"
#include "net/rooms/transport/Transport.h"

namespace Net {

/// A bad line in front of another transport: it delays packets both ways and loses a share of the sequenced ones.
class LossyTransport final : public Transport {
public:
    struct Line {
        double delay = 0;  ///< Seconds, each way.
        float loss = 0;
    };

    /// `clock` is the test's time, which must outlive the transport.
    LossyTransport(std::unique_ptr<Transport> transport, Line badLine, const double& clock)
        : inner(std::move(transport)), line(badLine), now(clock) {}

    std::vector<TransportEvent> Receive() override {
        for (; !outgoing.empty() && outgoing.front().due <= now; outgoing.pop_front()) {
            const Delayed& packet = outgoing.front();
            inner->Send(packet.event.peer, packet.event.packet, packet.delivery);
        }
        inner->Flush();

        for (TransportEvent& event : inner->Receive()) incoming.push_back({now + line.delay, std::move(event)});
        std::vector<TransportEvent> arrived;
        for (; !incoming.empty() && incoming.front().due <= now; incoming.pop_front()) {
            arrived.push_back(std::move(incoming.front().event));
        }
        return arrived;
    }

    void Send(PeerId peer, ByteSpan packet, Delivery delivery) override {
        if (delivery == Delivery::Sequenced && random.Range(0.f, 1.f) < line.loss) return;
        outgoing.push_back(
            {now + line.delay, {TransportEvent::Kind::Packet, peer, Bytes(packet.begin(), packet.end())}, delivery});
    }

    void Close(PeerId peer) override { inner->Close(peer); }

private:
    struct Delayed {
        double due;
        TransportEvent event;
        Delivery delivery = Delivery::Reliable;
    };

    std::unique_ptr<Transport> inner;
    Line line;
    const double& now;
    Engine::Random random{1};
    std::deque<Delayed> outgoing;
    std::deque<Delayed> incoming;
};

}  // namespace Net
