#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// Peers that each join a room and leave it again as often as their allowance lets them, all in one packet, until the
/// room has seen more players than it could ever number.
void UseUpPlayerIds(const Server& server, Findings& found) {
    Crowd holder(71, 1);
    holder.Connect(server.port);
    holder.JoinAll([](int) { return Wire::CreateRoom{{.name = "ids", .maxPlayers = Wire::MaxRoomPlayers}}; });
    // The holder answers and pings all along, as a player would: one that acknowledged nothing, or said nothing for a
    // minute, would be dropped, and its room would rightly close with it. Only this thread touches it.
    std::atomic<bool> holding = true;
    std::jthread keeper([&] {
        for (auto nextPing = Clock::now(); holding; std::this_thread::sleep_for(1ms)) {
            holder.Service();
            if (Clock::now() < nextPing) continue;
            nextPing += 1s;
            holder.Send(0, Wire::Ping{}, false);
        }
    });
    // A passer's requests are read a share a turn, so many are caught in the room between a join and its leave, and
    // fill it; the others' joins are then refused. More come, from new addresses, until the room has been passed
    // through often enough: about nine in ten get in on a quiet machine, half under the sanitizers.
    constexpr int ComingsEach = 62;
    constexpr int MostPasserAddresses = 27;
    std::vector<std::unique_ptr<Crowd>> passers;
    int joins = 0;
    const auto through = [](const Crowd::Member& member) {
        return member.gone || !member.welcomed || member.leaves == ComingsEach;
    };
    while (joins <= Wire::MaxPlayerId && std::ssize(passers) < MostPasserAddresses) {
        const int wave = std::min<int>(MostPasserAddresses - std::ssize(passers),
                                       (Wire::MaxPlayerId - joins) / (PeersPerAddress * ComingsEach) + 1);
        for (int i = 0; i < wave; ++i) {
            Crowd& crowd =
                *passers.emplace_back(std::make_unique<Crowd>(72 + static_cast<int>(passers.size()), PeersPerAddress));
            crowd.Connect(server.port);
            crowd.SendAll([](int) {
                std::vector<Wire::Request> comings;
                for (int coming = 0; coming < ComingsEach; ++coming)
                    comings.insert(comings.end(), {Wire::JoinRoom{"ids"}, Wire::LeaveRoom{}});
                return comings;
            });
        }
        // Each leave is answered, in or out of the room, so a passer is through once it has heard its last.
        PollUntil(
            [&] {
                return std::ranges::all_of(passers, [&](auto& crowd) {
                    return std::ranges::all_of(std::views::iota(0, crowd->Size()),
                                               [&](int i) { return through(crowd->At(i)); });
                });
            },
            30s,
            [&] {
                for (auto& crowd : passers) crowd->Service();
                std::this_thread::sleep_for(1ms);
            });
        joins = 0;
        for (auto& crowd : passers) {
            for (int i = 0; i < crowd->Size(); ++i) joins += crowd->At(i).joins;
        }
    }
    found.Expect(joins > Wire::MaxPlayerId,
                 fmt::format("the room was passed through {} times, more than it has player ids", joins));
    // Once they have all gone, its seats are free again.
    LeaveTogether(passers);
    Crowd newcomer(72 + MostPasserAddresses, 1);
    newcomer.Connect(server.port);
    found.Expect(newcomer.JoinAll([](int) { return Wire::JoinRoom{"ids"}; }),
                 "a room with free seats stays open after many have passed through");
    newcomer.LeaveAll();
    holding = false;
    keeper.join();
    holder.LeaveAll();
}

const Attack ids{60, "ids", UseUpPlayerIds};

}  // namespace
}  // namespace Bench::Hostile
