#include <enet/enet.h>
#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "bench/Bench.h"
#include "bench/hostile/Attack.h"
#include "bench/hostile/Bystander.h"
#include "bench/hostile/Hostile.h"
#include "bench/hostile/Match.h"
#include "bench/hostile/Server.h"
#include "engine/core/Files.h"

// A real server on loopback, three real games in a match through it, and a bystander who pings the hub all along.
// Then hostile clients attack both fronts in turn, each from as many addresses as it needs (all of 127.0.0.0/8 is
// loopback), and at the end the match's master is killed while the others shoot.
namespace Bench::Hostile {
namespace {

using namespace std::chrono_literals;

/// Runs one attack, and then asks the bystander how it fared.
void RunWatched(const Attack& attack, const Server& server, const ChildProcess& bystander, Findings& found) {
    AskBystander(bystander);
    attack.body(server, found);
    const BystanderReport report = AskBystander(bystander);
    fmt::print(stderr, "{}: the bystander waited {:.0f} ms at most\n", attack.name, report.stallMs);
    found.stallMs = std::max(found.stallMs, report.stallMs);
    if (!report.stayed) ++found.dropped;
    found.Expect(report.stayed, fmt::format("{} leaves the bystander in its room", attack.name));
    found.Expect(report.badNames == 0, fmt::format("{} relays no name that nobody should see", attack.name));
}

/// Whether the attack is one of those that `only` names, or `only` names none.
bool Chosen(const Attack& attack) {
    if (only.empty()) return true;
    std::istringstream names(only);
    for (std::string name; std::getline(names, name, ',');)
        if (name == attack.name) return true;
    return false;
}

void Run() {
    enet_initialize();
    const Engine::Files::TemporaryFolder folder;
    const Server server(folder.Path());
    const ChildProcess bystander([port = server.port] { Bystand(port); });
    bystander.ReadAfter("bystander in");

    std::vector<std::unique_ptr<ChildProcess>> players;
    for (int place = 0; place < 3; ++place) {
        players.push_back(
            std::make_unique<ChildProcess>([&, place] { PlayInTheMatch(server.Address(), folder.Path(), place); }));
        if (place == 0) std::this_thread::sleep_for(2s);
    }
    for (const auto& player : players) ReadAfterLong(*player, "Fighting");

    players[0]->Stop(SIGKILL);
    std::ofstream(folder.Path() / "master-killed").flush();
    std::istringstream shot(ReadAfterLong(*players[2], "Shot "));
    int bots = 0;
    bool inTheGap = false;
    shot >> bots >> inTheGap;
    const int killsLost = std::stoi(ReadAfterLong(*players[2], "Lost "));
    const double startMb = server.ResidentMegabytes();

    Findings found;
    found.Expect(bots > 0 && inTheGap, "the bots were shot before the hub knew that the master had gone");
    found.Expect(killsLost == 0, fmt::format("{} of {} kills lost with the master", killsLost, bots));
    for (const Attack* attack : Attack::All())
        if (Chosen(*attack)) RunWatched(*attack, server, bystander, found);

    std::ofstream(folder.Path() / "attacks-over").flush();
    for (const auto& player : players | std::views::drop(1)) {
        const bool stayed = ReadAfterLong(*player, "Stayed ") == "1";
        found.dropped += !stayed;
        found.Expect(stayed, "the match's players are both still in it");
    }
    std::this_thread::sleep_for(2s);
    const double endMb = server.ResidentMegabytes();

    fmt::print(stderr, "the server held {:.0f} MB at the start and {:.0f} MB at most\n", startMb,
               std::max(found.peakMb, endMb));
    Bench::Report("hostile_stall_ms_max", found.stallMs, "ms");
    Bench::Report("hostile_login_ms_p99", Bench::Percentile(found.loginMs, 0.99), "ms");
    Bench::Report("hostile_players_dropped", found.dropped, "players");
    Bench::Report("hostile_rss_mb", endMb, "MB");
    Bench::Report("hostile_master_takeovers_refused", found.refusedClaims, "claims");
    Bench::Report("hostile_kills_lost", killsLost, "kills");
    for (const Findings::Figure& figure : found.figures) Bench::Report(figure.name, figure.value, figure.unit);
    if (isShort && !found.faults.empty())
        throw std::runtime_error(fmt::format("not refused: {}", fmt::join(found.faults, "; ")));
}

const Bench::Register hostile{"hostile", Run};

}  // namespace
}  // namespace Bench::Hostile
