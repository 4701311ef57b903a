#include "bench/hostile/Match.h"

#include <fmt/format.h>

#include <iostream>

#include "bench/hostile/Hostile.h"
#include "engine/core/Log.h"
#include "game/framework/network/NetView.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "tests/driver/Battle.h"
#include "tests/driver/RoomMate.h"

namespace Bench::Hostile {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

constexpr double GamePatience = 300;
constexpr auto KillsPatience = 30s;

void ShootWhileTheMasterIsGone(Quorval::Battle::RoomMate& game) {
    using namespace Quorval;
    using namespace Quorval::Battle;
    Network& network = Use<Network>();
    game.Await([&] { return fs::exists(game.DataFolder().parent_path() / "master-killed"); },
               "the master to be killed");
    const int oldMaster = network.MasterId();
    const int ourView = NetView::IdOf(&OurTank().TankObject());
    const std::vector<IBattleTank*> bots = BotTanks();
    for (IBattleTank* bot : bots) bot->DamageHandler().Damage({.damage = 100'000, .sourceNetViewId = ourView});
    std::cerr << "Shot " << bots.size() << " " << (network.MasterId() == oldMaster) << std::endl;
    game.Await([&] { return network.OtherPlayers().size() == 1 && network.MasterId() != oldMaster; }, "a new master");
    const auto start = Clock::now();
    const auto kills = [] { return Mode().OurGameInfo()->killCount; };
    game.Await([&] { return kills() >= static_cast<int>(bots.size()) || Clock::now() > start + KillsPatience; },
               "the kills");
    std::cerr << "Lost " << static_cast<int>(bots.size()) - kills() << std::endl;
}

}  // namespace

void PlayInTheMatch(const std::string& address, const fs::path& folder, int place) {
    using namespace Quorval;
    using namespace Quorval::Battle;
    Log::SetConsoleLevel(Log::Level::Error);
    try {
        RoomMate game{address, folder / fmt::format("player-{}-{}", seed, place), GamePatience};
        Network& network = Use<Network>();
        if (place == 0) network.SetRoomProperties({{RoomKey::TestPlayStart, 1e6f}});
        game.Await([&] { return network.OtherPlayers().size() == 2; }, "the others");
        game.Meet("here", 2);
        if (place == 0) network.SetRoomProperties({{RoomKey::TestPlayStart, 0.001f}});
        game.Seat(2 + place, 2);
        std::cerr << "Fighting" << std::endl;
        if (place == 0) return game.Wait(GamePatience);
        if (place == 2) ShootWhileTheMasterIsGone(game);
        game.Await([&] { return network.OtherPlayers().size() == 1; }, "the master to be gone");
        game.Await([&] { return fs::exists(folder / "attacks-over") || !network.InRoom(); }, "the attacks to end");
        std::cerr << "Stayed " << (network.InRoom() && network.OtherPlayers().size() == 1) << std::endl;
        game.Wait(1);
    } catch (const std::exception& fault) {
        std::cerr << "Failed: " << fault.what() << std::endl;
    }
}

std::string ReadAfterLong(const ChildProcess& child, std::string_view marker) {
    for (int tries = 0;; ++tries) {
        try {
            return child.ReadAfter(marker);
        } catch (const std::runtime_error&) {
            if (tries == 20) throw;
        }
    }
}

}  // namespace Bench::Hostile
