#include <fmt/format.h>

#include <algorithm>
#include <ranges>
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
/// Enough lone lobby peers to fill what the room owners leave of the server, beside the match and the bystander.
constexpr int MostLonerAddresses = 150;
/// What a newcomer may wait for its welcome, however many are in.
constexpr double WelcomeMs = 1000;
/// What one whose handshake ended late may wait: its Hello, refused until then, is sent again after a second or two.
constexpr double WelcomeAfterLossMs = 3000;
constexpr auto WelcomePatience = 20s;
constexpr auto LonerPatience = 5s;

/// As many rooms as the hub keeps, 2,000, and peers that each wait alone in a lobby of its own until the server holds
/// no more connections, so that every room list is a walk over every room; then newcomers from other addresses come one
/// after another, each saying hello and pinging every 10 ms at once, while the crowd answers all along as live clients
/// would.
void CrowdWelcome(const Server& server, Findings& found) {
    std::vector<std::unique_ptr<Crowd>> crowds;
    const auto answer = [&] {
        for (auto& crowd : crowds) crowd->Service();
        std::this_thread::sleep_for(1ms);
    };
    // Each crowd comes in while all those before it go on answering, as live clients would.
    const auto connect = [&](int address) {
        Crowd& crowd = *crowds.emplace_back(std::make_unique<Crowd>(address, PeersPerAddress));
        crowd.Knock(server.port);
        PollUntil(
            [&] { return crowd.Count(&Crowd::Member::welcomed) + crowd.Count(&Crowd::Member::gone) == crowd.Size(); },
            LonerPatience, answer);
        return std::ref(crowd);
    };
    int lobbies = 0;
    const auto lonely = [&](Crowd& crowd, int i) {
        crowd.Send(i, Wire::JoinLobby{fmt::format("alone-{}", lobbies++)});
    };
    for (int address = 0; address < Scale(63, 8); ++address) {
        Crowd& owners = connect(FirstOwnerAddress + address);
        for (int i = 0; i < owners.Size(); ++i) {
            if (owners.At(i).welcomed && !owners.At(i).gone)
                owners.Send(i, Wire::CreateRoom{{.name = fmt::format("crowd-{}-{}", address, i), .maxPlayers = 4}});
        }
        const auto answered = [&](const Crowd::Member& member) {
            return member.joined || member.refused || member.gone;
        };
        PollUntil(
            [&] {
                return std::ranges::all_of(std::views::iota(0, owners.Size()),
                                           [&](int i) { return !owners.At(i).welcomed || answered(owners.At(i)); });
            },
            LonerPatience, answer);
        // Those for whom the hub keeps no more rooms wait in lobbies with the others.
        for (int i = 0; i < owners.Size(); ++i) {
            if (owners.At(i).refused) lonely(owners, i);
        }
    }
    bool full = false;
    for (int address = 0; !full && address < MostLonerAddresses; ++address) {
        Crowd& loners = connect(FirstLonerAddress + address);
        full = loners.Count(&Crowd::Member::welcomed) < loners.Size();
        for (int i = 0; i < loners.Size(); ++i) {
            if (loners.At(i).welcomed && !loners.At(i).gone) lonely(loners, i);
        }
    }
    int rooms = 0;
    int lonelyPeers = 0;
    for (auto& crowd : crowds) {
        for (int i = 0; i < crowd->Size(); ++i) {
            const Crowd::Member& member = crowd->At(i);
            rooms += member.joined && !member.gone;
            lonelyPeers += member.welcomed && !member.joined && !member.gone;
        }
    }
    fmt::print(stderr, "crowd: {} rooms and {} lone lobby peers, and the server {}\n", rooms, lonelyPeers,
               full ? "let no more in" : "still had room");
    found.Expect(full, "the crowd of rooms and lone lobby peers fills the server");
    // Long enough for the hub to send every lobby its room list at least once.
    PollUntil([] { return false; }, 6s, answer);

    // Each newcomer knocks, says hello once let in and pings every 10 ms at once, as a hurried client would. Half of
    // them come over a line that loses the acknowledgement that ends their handshake, so that the server asks again
    // while they already say hello and ping.
    int turnedAway = 0;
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
        turnedAway += us.gone && !us.welcomed;
        return us.welcomed ? MillisecondsSince(start)
                           : std::chrono::duration<double, std::milli>(WelcomePatience).count();
    };
    const std::size_t crowdCount = crowds.size();
    const auto gone = [&] {
        int count = 0;
        for (std::size_t i = 0; i < crowdCount; ++i) count += crowds[i]->Count(&Crowd::Member::gone);
        return count;
    };
    const int goneBefore = gone();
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
    fmt::print(stderr, "crowd: it lost {} connections while the newcomers came, and {} newcomers were turned away\n",
               gone() - goneBefore, turnedAway);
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
