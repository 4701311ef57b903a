/*
 * A worker thread and the owner share one inner transport, and the mutex lets one of them use it
 * at a time. Every 100 ms the worker moves new events into a list. The owner's `Receive` appends
 * the latest and takes the whole list, so events keep their order.
 */
#include "net/rooms/transport/KeepAliveTransport.h"

#include <algorithm>
#include <condition_variable>
#include <utility>

namespace Net {
namespace {

constexpr std::chrono::milliseconds ServiceInterval{100};
/// Beyond this the owner is not coming back soon, and the connection is left to time out.
constexpr std::size_t MaxCollected = 10'000;

}  // namespace

// `thread` is declared last, so it starts once the other members exist and is stopped and joined
// before they are destroyed.
KeepAliveTransport::KeepAliveTransport(std::unique_ptr<Transport> transport)
    : inner(std::move(transport)), thread([this](std::stop_token stop) { Run(stop); }) {}

void KeepAliveTransport::Run(std::stop_token stop) {
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    while (!sleeper.wait_for(lock, stop, ServiceInterval, [&] { return stop.stop_requested(); })) {
        if (collected.size() < MaxCollected) Collect();
    }
}

void KeepAliveTransport::Collect() {
    std::ranges::move(inner->Receive(), std::back_inserter(collected));
}

std::vector<TransportEvent> KeepAliveTransport::Receive() {
    const std::scoped_lock lock(mutex);
    Collect();
    return std::exchange(collected, {});
}

void KeepAliveTransport::Send(PeerId peer, ByteSpan packet, Delivery delivery) {
    const std::scoped_lock lock(mutex);
    inner->Send(peer, packet, delivery);
}

void KeepAliveTransport::Flush() {
    const std::scoped_lock lock(mutex);
    inner->Flush();
}

void KeepAliveTransport::Close(PeerId peer) {
    const std::scoped_lock lock(mutex);
    inner->Close(peer);
}

}  // namespace Net
