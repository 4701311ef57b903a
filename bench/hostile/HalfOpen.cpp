#include <thread>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace std::chrono_literals;

/// Knocks that never finish the handshake, from the players' own address and from many others; then a newcomer from
/// the players' address tries to come in.
void HalfOpen(const Server& server, Findings& found) {
    std::vector<Host> knockers;
    const ENetAddress hub{Loopback(PlayersAddress), static_cast<enet_uint16>(server.port)};
    for (int address = 0; address <= Scale(8, 3); ++address) {
        const ENetAddress bound{Loopback(address == 0 ? PlayersAddress : 40 + address), 0};
        Host& host = knockers.emplace_back(enet_host_create(&bound, PeersPerAddress, 2, 0, 0));
        for (int knock = 0; knock < PeersPerAddress; ++knock) enet_host_connect(host.get(), &hub, 2, 0);
        enet_host_flush(host.get());
    }
    std::this_thread::sleep_for(100ms);
    Crowd newcomer(PlayersAddress, 1);
    const bool cameIn = newcomer.Connect(server.port, 5s);
    if (!cameIn) ++found.dropped;
    found.Expect(cameIn, "unfinished handshakes shut no newcomer out");
    newcomer.LeaveAll();
}

const Attack halfOpen{40, "half-open", HalfOpen};

}  // namespace
}  // namespace Bench::Hostile
