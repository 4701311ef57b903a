#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// Tiny calls, as many as the hub lets each player buffer, and more than the memory that it keeps for one holds.
constexpr int CallsToBuffer = 1'000;

/// Rooms of 24 where each player buffers many tiny calls on one view, and then all leave at once.
void FreezeRooms(const Server& server, Findings&) {
    std::vector<std::unique_ptr<Crowd>> rooms;
    for (int room = 0; room < Scale(3, 2); ++room) {
        Crowd& crowd = *rooms.emplace_back(std::make_unique<Crowd>(10 + room, Wire::MaxRoomPlayers));
        const std::string name = fmt::format("freeze-{}", room);
        crowd.Connect(server.port);
        JoinAsOneRoom(crowd, 0, name, Wire::MaxRoomPlayers);
        crowd.SendAll([](int) { return BufferedCalls(CallsToBuffer, false); });
    }
    for (auto& crowd : rooms) crowd->Pump(2s / rooms.size());
    for (auto& crowd : rooms) crowd->SendAll([](int) { return std::vector<Wire::Request>{Wire::LeaveRoom{}}; });
    for (auto& crowd : rooms) crowd->Pump(3s / rooms.size());
    LeaveTogether(rooms);
}

const Attack freeze{10, "freeze", FreezeRooms};

}  // namespace
}  // namespace Bench::Hostile
