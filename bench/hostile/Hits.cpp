#include <fmt/format.h>

#include <fstream>
#include <thread>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int StrangerAddress = 241;
constexpr int Huge = 1'000'000;
/// As plausible as a hit of a real gun.
constexpr int Plausible = 50;

Wire::Call Hit(int target, int shooter, int damage) {
    return {.route = Wire::Route::Master,
            .viewId = target,
            .name = "DamageToMasterClientRPC",
            .arguments = Pack(Pack(damage, 0, 1.f, 1.f, shooter, 0.f))};
}

/// A stranger joins the match and reports hits on every tank that no weapon of theirs could deal: huge ones and
/// plausible ones, naming no tank, a tank that never was, the target itself and each other tank as the shooter, and
/// floods of them, every second. Meanwhile a real player shoots the master's tank with its real gun.
void ForgeHits(const Server& server, Findings& found) {
    const fs::path& folder = server.folder;
    std::ofstream(folder / "forging").flush();
    PollUntil([&] { return fs::exists(folder / "room"); }, 60s, [] { std::this_thread::sleep_for(50ms); });
    std::ifstream room(folder / "room");
    std::string name, version;
    std::getline(room, name);
    std::getline(room, version);
    std::vector<int> tanks;
    for (int view = 0; room >> view;) tanks.push_back(view);

    Crowd crowd(StrangerAddress, 1);
    crowd.gameVersion = version;
    crowd.onEvent = [](int, const Wire::Event& event) {
        if (const auto* failed = std::get_if<Wire::JoinFailed>(&event))
            fmt::print(stderr, "hits: the stranger could not join: {}\n", ToString(failed->error));
    };
    crowd.Connect(server.port);
    const bool joined = crowd.JoinAll([&](int) { return Wire::JoinRoom{name}; });
    std::vector<int> shooters{0, 99'999};
    shooters.insert(shooters.end(), tanks.begin(), tanks.end());
    // Until the real player has fired its shots among them.
    const auto start = Clock::now();
    for (int round = 0; round < Scale(8, 3) || (!fs::exists(folder / "shots-fired") && Clock::now() < start + 60s);
         ++round) {
        std::vector<Wire::Request> hits;
        for (const int target : tanks) {
            for (const int shooter : shooters) {
                hits.emplace_back(Hit(target, shooter, Huge));
                for (int flood = 0; flood < 20; ++flood) hits.emplace_back(Hit(target, shooter, Plausible));
            }
        }
        crowd.Send(0, hits);
        crowd.Pump(1s);
    }
    crowd.LeaveAll();
    std::ofstream(folder / "forged").flush();

    PollUntil([&] { return fs::exists(folder / "witnessed"); }, 60s, [] { std::this_thread::sleep_for(50ms); });
    int destroyed = -1, refused = -1, lost = 0;
    std::ifstream(folder / "witnessed") >> destroyed >> refused >> lost;
    fmt::print(stderr, "hits: {} tanks took forged hits; the real player's shots took {} hit points\n", tanks.size(),
               lost);
    found.Expect(joined && !tanks.empty(), "a stranger joins the match and names its tanks");
    found.Expect(destroyed == 0,
                 fmt::format("{} tanks destroyed by hits that no weapon of the sender could deal", destroyed));
    found.Expect(refused == 0, fmt::format("{} kinds of a real player's hits refused", refused));
    found.Report("hostile_forged_kills", destroyed, "tanks");
    found.Report("hostile_honest_hits_refused", refused, "kinds");
}

const Attack hits{85, "hits", ForgeHits};

}  // namespace
}  // namespace Bench::Hostile
