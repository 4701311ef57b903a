#include <fmt/format.h>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// Big calls, somewhat fewer than one player may keep of that size.
constexpr std::size_t ReplayedCallText = 1000;
constexpr int ReplayedCalls = 64;

/// One peer that joins and leaves a room full of buffered calls, again and again.
void Replay(const Server& server, Findings& found) {
    Crowd holder(180, 1);
    holder.Connect(server.port);
    holder.JoinAll([](int) { return Wire::CreateRoom{{.name = "replay", .maxPlayers = 4}}; });
    // Big calls, and no more than the holder may keep: one refused call after another would see it rightly dropped,
    // and its room gone.
    const Wire::Call big{.route = Wire::Route::OthersBuffered,
                         .viewId = 1,
                         .name = "a",
                         .arguments = Pack(std::string(ReplayedCallText, 'x'))};
    holder.SendAll([&](int) { return std::vector<Wire::Request>(ReplayedCalls, big); });
    holder.Pump(1s);
    Crowd looper(181, 1);
    looper.Connect(server.port);
    Crowd::Member& us = looper.At(0);
    const int rounds = Scale(30, 20);
    int joins = 0;
    for (; joins < rounds && !us.gone; ++joins) {
        looper.Send(0, Wire::JoinRoom{"replay"});
        if (!looper.PumpUntil([&] { return us.joined || us.refused || us.gone; }, 5s) || !us.joined) break;
        looper.Send(0, Wire::LeaveRoom{});
        looper.PumpUntil([&] { return !us.joined; }, 5s);
    }
    const double perJoin = static_cast<double>(us.receivedBytes) / std::max(joins, 1) / 1000;
    fmt::print(stderr, "replay: {} joins, {:.0f} kB sent for each\n", joins, perJoin);
    found.Expect(joins > 0 && joins < rounds,
                 fmt::format("a peer that joins and leaves a full room again and again, after {} joins", joins));
    looper.LeaveAll();
    holder.LeaveAll();
}

const Attack replay{80, "replay", Replay};

}  // namespace
}  // namespace Bench::Hostile
