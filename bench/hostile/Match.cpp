#include "bench/hostile/Match.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <set>

#include "bench/hostile/Hostile.h"
#include "engine/core/Log.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/framework/network/NetView.h"
#include "game/framework/network/Network.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/Match.h"
#include "game/tanks/damage/PlayerTankDamageHandler.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Gunnery.h"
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

/// Shots of the real gun at the master's tank, from 25 m in front of it, as a player would fire them.
void ShootTheMaster(Quorval::Battle::RoomMate& game, const fs::path& folder, const std::function<bool()>& over) {
    using namespace Quorval;
    using namespace Quorval::Battle;
    IBattleTank* target = nullptr;
    for (Object* tank : Match::Tanks()) {
        auto* other = tank->Get<PlayerTankDamageHandler>();
        if (other && !other->IsMine() && Match::IsAlive(*tank)) target = other;
    }
    if (target) {
        const Object& body = target->TankObject();
        const Vec3 spot = body.Position() + body.Forward() * 25.f;
        Place(OurTank(), {spot.x, spot.z}, body.Euler().y + 180);
        game.Wait(1);
        AimAt(game, *target);
        for (int shot = 0; shot < Scale(3, 2) && !over(); ++shot) {
            Fire(game);
            game.Wait(1.5);
        }
    }
    std::ofstream(folder / "shots-fired").flush();
    game.Await(over, "the forged hits to end");
}

/// While an attack forges hits in the match, the other player shoots the master's tank with its real gun, and the
/// master tells which tanks the attack destroyed and which of the other player's real hits it refused.
void WitnessForgedHits(Quorval::Battle::RoomMate& game, const fs::path& folder) {
    using namespace Quorval;
    using namespace Quorval::Battle;
    Network& network = Use<Network>();
    const auto over = [&] { return fs::exists(folder / "forged") || !network.InRoom(); };
    if (!network.IsMaster()) return ShootTheMaster(game, folder, over);

    std::vector<int> alive;
    for (const Object* tank : Match::Tanks()) {
        if (Match::IsAlive(*tank)) alive.push_back(NetView::IdOf(tank));
    }
    {
        std::ofstream room(folder / "room.part");
        room << network.CurrentRoom().name << "\n" << ApplicationSettings::Instance().appVersionNet << "\n";
        for (const int view : alive) room << view << "\n";
    }
    fs::rename(folder / "room.part", folder / "room");

    const Ref<IBattleTank> ours = OurTank();
    const int startHitPoints = ours->DamageHandler().HitPoints();
    const std::string fromOther = fmt::format("Refused hits from player {} ", network.OtherPlayers().front().id);
    std::set<std::string> refused;
    game.Await(
        [&] {
            for (const Log::Entry& entry : Log::Captured()) {
                if (entry.text.starts_with(fromOther)) refused.insert(entry.text);
            }
            return over();
        },
        "the forged hits to end");
    const auto destroyed = std::ranges::count_if(alive, [](int view) {
        const NetView* found = NetView::Find(view);
        return !found || !Match::IsAlive(found->Self());
    });
    for (const std::string& line : refused) std::cerr << line << std::endl;
    std::ofstream(folder / "witnessed.part")
        << destroyed << " " << refused.size() << " " << startHitPoints - (ours ? ours->DamageHandler().HitPoints() : 0);
    fs::rename(folder / "witnessed.part", folder / "witnessed");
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
        const auto over = [&] { return fs::exists(folder / "attacks-over") || !network.InRoom(); };
        game.Await([&] { return over() || fs::exists(folder / "forging"); }, "the attacks to end");
        if (!over()) WitnessForgedHits(game, folder);
        game.Await(over, "the attacks to end");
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
