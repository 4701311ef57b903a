#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace std::chrono_literals;

/// Fat calls, a few more than the memory that the hub keeps for one player holds (about 380). Each refused one costs
/// its sender 16 KB of its allowance, so this many fill the share and still leave the sender in, as an attacker who
/// means to fill the server's memory would.
constexpr int FatCallsToBuffer = 400;

/// Thousands of peers, each buffering all the calls that it may keep; the size of the server with them and after.
void FillMemory(const Server& server, Findings& found) {
    std::vector<std::unique_ptr<Crowd>> crowds;
    const int addresses = Scale(63, 8);
    for (int address = 0; address < addresses; ++address) {
        Crowd& crowd = *crowds.emplace_back(std::make_unique<Crowd>(100 + address, PeersPerAddress));
        crowd.Connect(server.port);
        for (int first = 0; first < crowd.Size(); first += 16)
            JoinAsOneRoom(crowd, first, fmt::format("memory-{}-{}", address, first), 16);
    }
    for (auto& crowd : crowds) crowd->SendAll([](int) { return BufferedCalls(FatCallsToBuffer, true); });
    for (int round = 0; round < 30; ++round) {
        for (auto& crowd : crowds) crowd->Pump(100ms / crowds.size() + 1ms);
        found.peakMb = std::max(found.peakMb, server.ResidentMegabytes());
    }
    fmt::print(stderr, "memory: the server holds {:.0f} MB with {} peers\n", found.peakMb, addresses * PeersPerAddress);
    LeaveTogether(crowds);
}

const Attack memory{70, "memory", FillMemory};

}  // namespace
}  // namespace Bench::Hostile
