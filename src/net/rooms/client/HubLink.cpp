/*
 * Carries requests and events between a client and a hub, which may live in the same process.
 * Requests collect in the outbox until a flush, and nothing leaves before the transport has
 * reported its peer. Received packets are decoded into the caller's queue, except for pongs, which
 * only feed the clock.
 */
#include "net/rooms/client/HubLink.h"

#include "engine/core/Log.h"
#include "net/rooms/hub/LocalHub.h"

namespace Net {
namespace {

constexpr double PingSeconds = 1;

/// A hub that serves only its own process has nobody to guard against.
HubSettings TrustingSettings() {
    constexpr double never = std::numeric_limits<double>::infinity();
    return {.logsEvents = false,
            .helloSeconds = never,
            .settleSeconds = never,
            .silenceSeconds = never,
            .burstBytes = never};
}

}  // namespace

// The local hub is declared before the transport, so it is built while hubTransport is still
// unmoved, and it outlives the transport that it dialled.
HubLink::HubLink(std::unique_ptr<Transport> hubTransport, std::string gameVersion)
    : localHub(hubTransport ? nullptr : std::make_unique<LocalHub>(TrustingSettings())),
      transport(hubTransport ? std::move(hubTransport) : localHub->Dial()) {
    Send(Wire::Hello{.gameVersion = std::move(gameVersion)});
}

HubLink::~HubLink() {
    // Passes on the requests queued since the last flush, which would otherwise be lost with the
    // outbox.
    if (hub) outbox.SendTo(*transport, *hub);
}

void HubLink::Send(const Wire::Request& request) {
    const bool isState = std::holds_alternative<Wire::State>(request);
    outbox.Add(Wire::EncodeRequest(request), isState ? Delivery::Sequenced : Delivery::Reliable);
}

void HubLink::Flush(double now) {
    if (!hub) return;
    // Only the first flush sets this. It serves as the sending time of the hello when the welcome
    // comes back.
    helloTime = helloTime.value_or(now);
    if (nextPing && now >= *nextPing) {
        // Counted from now, so a pause of five seconds costs one ping and not five.
        nextPing = now + PingSeconds;
        outbox.Add(Wire::EncodeRequest(Wire::Ping{now}), Delivery::Sequenced);
    }
    outbox.SendTo(*transport, *hub);
    transport->Flush();
}

void HubLink::Receive(double now, std::deque<Wire::Event>& events) {
    const auto drain = [&] {
        for (const TransportEvent& event : transport->Receive()) {
            if (event.kind == TransportEvent::Kind::Connected)
                hub = event.peer;
            else if (event.kind == TransportEvent::Kind::Packet)
                Read(now, event.packet, events);
            else {
                isLost = true;
                wasFull = event.ending == Ending::ServerFull;
            }
        }
    };
    // This may bring the connection itself, without which the flush below would do nothing.
    drain();
    if (localHub) {
        // The whole round trip fits in this moment, so the clocks agree exactly.
        Flush(now);
        localHub->Update(now);
        drain();
    }
}

void HubLink::Read(double now, ByteSpan packet, std::deque<Wire::Event>& events) {
    Wire::DecodeEvents(packet, [&](std::optional<Wire::Event> event) {
        if (!event) {
            Engine::Log::Warning("The room server sent a malformed message");
            return false;
        }
        if (const auto* pong = std::get_if<Wire::Pong>(&*event)) {
            // The pong brings back the local time of its ping. Sent at 10.0, read by the hub at
            // 50.1 and received at 10.2, it puts the offset between 39.9 and 40.1, so 40.0 is
            // taken.
            clock.AddSample(pong->clientTime, pong->hubTime, now);
            return true;
        }
        if (const auto* welcome = std::get_if<Wire::Welcome>(&*event)) {
            clock.AddSample(helloTime.value_or(now), welcome->hubTime, now);
            // Makes the first ping due at the next flush.
            nextPing = now;
        }
        events.push_back(std::move(*event));
        return true;
    });
}

}  // namespace Net
