#include "net/rooms/hub/RoomServer.h"

#include "engine/core/Log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <thread>

namespace Net {
namespace {

using Clock = std::chrono::steady_clock;

/// The allocator keeps what a crowd of peers held after it has gone, and gives it back to the system only when asked.
/// Asking walks the heap and takes time in proportion to what it gives back, so it is done once many have gone since
/// the last time, at most this often, and so a little at a time while a crowd leaves.
constexpr auto ReturnInterval = std::chrono::milliseconds(250);
constexpr std::size_t LeaversToReturn = 16;

/// Gives freed memory back to the system once many peers have gone.
class MemoryReturner {
public:
    void After(std::size_t peers) {
        peersAtLast = std::max(peersAtLast, peers);
        const std::size_t gone = peersAtLast - peers;
        if (gone < std::max(LeaversToReturn, peersAtLast / 8) || Clock::now() < next) return;
        peersAtLast = peers;
        next = Clock::now() + ReturnInterval;
#if defined(__GLIBC__)
        const Clock::time_point start = Clock::now();
        malloc_trim(0);
        Engine::Log::Info("Gave back the memory of {} peers that have gone, in {} ms", gone,
                          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
#endif
    }

private:
    std::size_t peersAtLast = 0;
    Clock::time_point next{};
};

}  // namespace

RoomServer::RoomServer(const ListenSettings& listen, HubSettings settings)
    : transport(listen), hub(transport, std::move(settings)) {}

void RoomServer::Run(const std::function<bool()>& shouldStop) {
    const Clock::time_point start = Clock::now();
    const auto hubTime = [start] { return 1 + std::chrono::duration<double>(Clock::now() - start).count(); };
    MemoryReturner returner;

    for (Clock::time_point nextTick = start; !shouldStop();) {
        hub.Receive(hubTime());
        if (Clock::now() >= nextTick) {
            nextTick = std::max(nextTick + TickInterval, Clock::now());
            hub.Tick(hubTime());
            returner.After(hub.PeerCount());
            continue;
        }
        if (transport.MayHoldMore() || hub.HasMoreToDo()) continue;
        std::this_thread::sleep_until(std::min(Clock::now() + GatherInterval, nextTick));
        if (const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextTick - Clock::now()); left.count() > 0)
            transport.Wait(left);
    }
}

}  // namespace Net
