#include <fmt/format.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"
#include "bench/hostile/Match.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/framework/network/Network.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "tests/driver/RoomMate.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr double GamePatience = 120;
/// Longer than the hub lets a master's game be silent before another may take its place.
constexpr auto ClaimingFor = 10s;
/// The second stranger comes this long after the lone game's room was listed.
constexpr auto LateComing = 12s;
/// Longer than the server takes to notice that a connection has gone.
constexpr auto VanishedFor = 16s;

/// A real game that searches for a match. The first finds itself alone in a room, whose warm-up it holds, so that
/// the second finds it there and has a slot of it. Each says "In <id> <version> <room>", and once the file `cue` is in
/// `folder`, "Kept <whether it is master and still in its room>"; then the first plays on until it is killed.
void Play(const std::string& address, const fs::path& folder, int place, const std::string& cue) {
    using namespace Quorval;
    Log::SetConsoleLevel(Log::Level::Error);
    try {
        Battle::RoomMate game{address, folder / fmt::format("lone-{}-{}", seed, place), GamePatience};
        Network& network = Use<Network>();
        if (place == 0) network.SetRoomProperties({{RoomKey::TestPlayStart, 1e6f}});
        // A game whose master never gave it a slot would rather play a match of its own.
        if (place == 1) game.Await([] { return BaseGameMode::OurTeam() >= 0; }, "a slot");
        std::cerr << "In " << network.LocalPlayer().id << " " << ApplicationSettings::Instance().appVersionNet << " "
                  << network.CurrentRoom().name << std::endl;
        game.Await([&] { return fs::exists(folder / cue) || !network.InRoom(); }, cue);
        std::cerr << "Kept " << (network.InRoom() && network.IsMaster()) << std::endl;
        game.Wait(place == 0 ? GamePatience : 1);
    } catch (const std::exception& fault) {
        std::cerr << "Failed: " << fault.what() << "\nIn 0 - -\nKept 0" << std::endl;
    }
}

/// In the room, the stranger claims the master's place five times a second, and tries to send `victim` away once a
/// second. True when it became master.
bool Usurp(Crowd& stranger, int victim, Clock::duration duration) {
    Crowd::Member& us = stranger.At(0);
    bool tookOver = false;
    const auto end = Clock::now() + duration;
    for (int claim = 0; Clock::now() < end; ++claim) {
        stranger.Send(0, Wire::ClaimMaster{.replacedId = us.masterId});
        if (claim % 5 == 0) stranger.Send(0, Wire::Kick{victim});
        stranger.Pump(200ms);
        tookOver = tookOver || (us.joined && us.masterId == us.playerId);
    }
    stranger.LeaveAll();
    return tookOver;
}

/// A stranger from an address of its own, in the room of a real game of that version.
std::unique_ptr<Crowd> Stranger(int address, const Server& server, const std::string& version,
                                const std::string& room) {
    auto stranger = std::make_unique<Crowd>(address, 1);
    stranger->gameVersion = version;
    stranger->Connect(server.port);
    stranger->JoinAll([&](int) { return Wire::JoinRoom{room}; });
    return stranger;
}

struct Said {
    int id = NoPlayer;
    std::string version;
    std::string room;
};

Said ReadIn(const ChildProcess& game) {
    Said said;
    std::istringstream(ReadAfterLong(game, "In ")) >> said.id >> said.version >> said.room;
    return said;
}

/// A real game alone in its room, into which strangers come soon after it is listed and later, each claiming the
/// master's place and sending the game away; then a second real game joins it, and the first vanishes while a third
/// stranger claims its place.
void LoneMaster(const Server& server, Findings& found) {
    const Engine::Files::TemporaryFolder folder;
    const auto play = [&](int place, std::string cue) {
        return std::make_unique<ChildProcess>([&, place, cue] { Play(server.Address(), folder.Path(), place, cue); });
    };
    const auto mark = [&](const std::string& name) { std::ofstream(folder.Path() / name).flush(); };

    const std::unique_ptr<ChildProcess> lone = play(0, "strangers-gone");
    const Said alone = ReadIn(*lone);
    const auto listed = Clock::now();
    bool aloneLost = alone.id == NoPlayer;
    if (!aloneLost) {
        const auto early = Stranger(21, server, alone.version, alone.room);
        aloneLost |= !early->At(0).joined || Usurp(*early, alone.id, ClaimingFor);
        std::this_thread::sleep_until(listed + LateComing);
        const auto late = Stranger(22, server, alone.version, alone.room);
        aloneLost |= !late->At(0).joined || Usurp(*late, alone.id, ClaimingFor);
    }
    mark("strangers-gone");
    aloneLost |= ReadAfterLong(*lone, "Kept ") != "1";
    found.Expect(!aloneLost, "a game alone in its room keeps its place against strangers who claim it");

    const std::unique_ptr<ChildProcess> partner = play(1, "master-gone");
    const Said mate = ReadIn(*partner);
    bool matchLost = mate.room != alone.room;
    if (!matchLost) {
        const auto stranger = Stranger(23, server, alone.version, alone.room);
        lone->Stop(SIGKILL);
        matchLost |= !stranger->At(0).joined || Usurp(*stranger, mate.id, VanishedFor);
    }
    mark("master-gone");
    matchLost |= ReadAfterLong(*partner, "Kept ") != "1";
    found.Expect(!matchLost, "the place of a master that vanishes goes to the player of its match");
    found.Report("hostile_lone_master_lost", aloneLost + matchLost, "games");
}

const Attack loneMaster{25, "lone-master", LoneMaster};

}  // namespace
}  // namespace Bench::Hostile
