#include "net/rooms/hub/RoomServer.h"

#include <thread>

namespace Net {

RoomServer::RoomServer(const ListenSettings& listen, HubSettings settings)
    : transport(listen), hub(transport, std::move(settings)) {}

void RoomServer::Run(const std::function<bool()>& shouldStop) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto hubTime = [start] { return 1 + std::chrono::duration<double>(Clock::now() - start).count(); };

    for (Clock::time_point nextTick = start; !shouldStop();) {
        hub.Receive(hubTime());
        if (Clock::now() >= nextTick) {
            nextTick = std::max(nextTick + TickInterval, Clock::now());
            hub.Tick(hubTime());
            continue;
        }
        std::this_thread::sleep_until(std::min(Clock::now() + GatherInterval, nextTick));
        if (const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextTick - Clock::now()); left.count() > 0)
            transport.Wait(left);
    }
}

}  // namespace Net
