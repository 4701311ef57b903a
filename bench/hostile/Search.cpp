#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// Many rooms, and many peers that spend their allowance on searches that match none of them.
void Search(const Server& server, Findings&) {
    std::vector<std::unique_ptr<Crowd>> owners;
    for (int address = 0; address < Scale(40, 3); ++address) {
        Crowd& crowd = *owners.emplace_back(std::make_unique<Crowd>(200 + address, 30));
        crowd.Connect(server.port);
        crowd.JoinAll([&](int i) {
            return Wire::CreateRoom{{.name = fmt::format("search-{}-{}", address, i),
                                     .lobby = "search",
                                     .maxPlayers = 4,
                                     .properties = {{"C0", i}, {"C1", address}},
                                     .lobbyKeys = {"C0", "C1"}}};
        });
    }
    Crowd searchers(70, 30);
    searchers.Connect(server.port);
    const Wire::JoinRandomRoom search{
        .lobby = "search", .filter = "(C0 = -1 OR C0 > 1000) AND C1 != 5 AND (C0 < -5 OR C1 = -7)", .maxPlayers = 4};
    searchers.SendAll([&](int) { return std::vector<Wire::Request>(64, search); });
    searchers.Pump(3s);
    searchers.LeaveAll();
    LeaveTogether(owners);
}

const Attack search{50, "search", Search};

}  // namespace
}  // namespace Bench::Hostile
