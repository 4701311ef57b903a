#include <fmt/format.h>

#include <algorithm>
#include <thread>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"
#include "tests/support/HandshakeLoss.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;

/// The room owners, the lone lobby peers and the newcomers each come from addresses of their own, 32 to an address,
/// which is what the server lets one address hold.
constexpr int FirstOwnerAddress = 100;
constexpr int FirstLonerAddress = 300;
constexpr int FirstNewcomerAddress = 500;
constexpr int FirstLossAddress = 520;
/// What a newcomer may wait for its welcome, however many are in.
constexpr double WelcomeMs = 1000;
/// What one whose handshake ended late may wait: its Hello, refused until then, is sent again after a second or two.
constexpr double WelcomeAfterLossMs = 3000;
constexpr auto WelcomePatience = 20s;

/// Nearly 2,000 rooms, the most that the hub keeps, and as many peers that each wait alone in a lobby of its own, so
/// that every room list is a walk over every room; then newcomers come one after another, each saying hello and
/// pinging every 10 ms at once, while the crowd answers all along as live clients would.
void CrowdWelcome(const Server& server, Findings& found) {
    const int addresses = Scale(62, 8);
    std::vector<std::unique_ptr<Crowd>> crowds;
    const auto answer = [&] {
        for (auto& crowd : crowds) crowd->Service();
        std::this_thread::sleep_for(1ms);
    };
    for (int address = 0; address < addresses; ++address) {
        Crowd& owners = *crowds.emplace_back(std::make_unique<Crowd>(FirstOwnerAddress + address, PeersPerAddress));
        owners.Connect(server.port);
        owners.JoinAll(
            [&](int i) { return Wire::CreateRoom{{.name = fmt::format("crowd-{}-{}", address, i), .maxPlayers = 4}}; });
    }
    for (int address = 0; address < addresses; ++address) {
        Crowd& loners = *crowds.emplace_back(std::make_unique<Crowd>(FirstLonerAddress + address, PeersPerAddress));
        loners.Connect(server.port);
        loners.SendAll(
            [&](int i) { return std::vector<Wire::Request>{Wire::JoinLobby{fmt::format("alone-{}-{}", address, i)}}; });
    }
    int rooms = 0;
    int loners = 0;
    for (int i = 0; i < addresses; ++i) rooms += crowds[static_cast<std::size_t>(i)]->Count(&Crowd::Member::joined);
    for (int i = addresses; i < 2 * addresses; ++i)
        loners += crowds[static_cast<std::size_t>(i)]->Count(&Crowd::Member::welcomed);
    fmt::print(stderr, "crowd: {} rooms and {} lone lobby peers\n", rooms, loners);
    // Long enough for the hub to send every lobby its room list at least once.
    PollUntil([] { return false; }, 6s, answer);

    // Each newcomer knocks, says hello once let in and pings every 10 ms at once, as a hurried client would. Half of
    // them come over a line that loses the acknowledgement that ends their handshake, so that the server asks again
    // while they already say hello and ping.
    const auto welcome = [&](int newcomer, HandshakeLoss* line) {
        Crowd& crowd = *crowds.emplace_back(std::make_unique<Crowd>(FirstNewcomerAddress + newcomer, 1));
        Crowd::Member& us = crowd.At(0);
        const auto start = Clock::now();
        auto nextPing = start;
        crowd.Knock(line ? line->port : server.port);
        PollUntil([&] { return us.welcomed || us.gone; }, WelcomePatience,
                  [&] {
                      if (us.connected && Clock::now() >= nextPing) {
                          nextPing += 10ms;
                          crowd.Send(0, Wire::Ping{}, false);
                      }
                      if (line) line->Pass();
                      answer();
                  });
        if (!us.welcomed) ++found.dropped;
        return us.welcomed ? MillisecondsSince(start)
                           : std::chrono::duration<double, std::milli>(WelcomePatience).count();
    };
    double longest = 0;
    double longestAfterLoss = 0;
    bool lost = true;
    for (int newcomer = 0; newcomer < Scale(8, 4); ++newcomer) {
        longest = std::max(longest, welcome(newcomer, nullptr));
        HandshakeLoss line(static_cast<std::uint16_t>(server.port), Loopback(FirstLossAddress + newcomer));
        longestAfterLoss = std::max(longestAfterLoss, welcome(newcomer, &line));
        lost &= line.lost;
    }
    fmt::print(stderr,
               "crowd: the longest that a newcomer waited for its welcome was {:.0f} ms, {:.0f} ms when its "
               "handshake ended late\n",
               longest, longestAfterLoss);
    found.Expect(longest <= WelcomeMs, fmt::format("a crowd of rooms and lone lobby peers keeps no newcomer waiting "
                                                   "for its welcome ({:.0f} ms at most)",
                                                   longest));
    found.Expect(lost && longestAfterLoss <= WelcomeAfterLossMs,
                 fmt::format("a newcomer whose handshake ended late is welcomed, not dropped ({:.0f} ms at most)",
                             longestAfterLoss));
    found.Report("hostile_crowd_welcome_ms_max", longest, "ms");
    found.Report("hostile_crowd_welcome_after_loss_ms_max", longestAfterLoss, "ms");
    LeaveTogether(crowds);
}

const Attack crowdWelcome{82, "crowd", CrowdWelcome};

}  // namespace
}  // namespace Bench::Hostile
