#include <fmt/format.h>

#include <atomic>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "bench/hostile/Attack.h"
#include "bench/hostile/Crowd.h"
#include "bench/hostile/Match.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "game/battle/GameController.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/network/Network.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/multiplayer/MatchSetup.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "tests/driver/RoomMate.h"

namespace Bench::Hostile {
namespace {

using namespace Net;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// A room of twenty, as a game makes one for a search, all but one seat taken by strangers from one address.
constexpr int Seats = 20;
constexpr int Strangers = Seats - 1;
/// The arenas' scenes, and the modes.
constexpr int FirstArena = 3;
constexpr int Arenas = 4;
constexpr int Modes = 2;
constexpr int FirstTrapAddress = 170;
/// Big calls, as many as one player may keep of that size and a few less: about 96 KB in the hub's memory, and in
/// all more than a joiner's whole allowance.
constexpr std::size_t KeptCallText = 1000;
constexpr int KeptCalls = 80;
/// A real game's search must end in a match that it plays within this. The short form, which `./check` runs beside
/// other tests and under the sanitizers, looks twice as long, which still fails a game that waits for the watchdog,
/// about a minute; the longest time to a match is reported either way.
const auto MatchTime = std::chrono::seconds(Scale(10, 20));
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double GamePatience = 60;

/// A room as a game makes it, which a game's search of that mode finds.
RoomOptions TrapRoom(int arena, int mode) {
    using namespace Quorval::RoomKey;
    return {.name = fmt::format("trap-{}-{}", arena, mode),
            .lobby = Quorval::MatchSetup::Lobby,
            .maxPlayers = Seats,
            .properties = {{Arena, arena},
                           {Mode, mode},
                           {MeanRating, 0},
                           {TestPlayStart, 0.f},
                           {SpawnDialogTime, 0.0},
                           {WinScore, DefaultWinScore},
                           {Token, fmt::format("trap-{}-{}", arena, mode)},
                           {Phase, 0},
                           {Closed, 0}},
            .lobbyKeys = {Arena, Mode, MeanRating, Token, Phase, Closed}};
}

/// Whether the game plays a match: in a room and its arena, on a slot, and with its tank, or as the master of a match
/// that its game mode has begun.
bool PlaysAMatch() {
    using namespace Quorval;
    const Network& network = Use<Network>();
    const Ref<BaseGameMode> mode = App::Get<IGameService>().GetGameMode();
    if (!network.InRoom() || ZandorSceneManager::GetActiveSceneIndex() < FirstArena || !mode ||
        BaseGameMode::OurTeam() < 0)
        return false;
    return mode->OurTank() || (network.IsMaster() && GameController::CurrentPhase() > GamePhase::NotStarted);
}

/// A real game that searches as a player does, and says "Searched <ms from the search into a room> <ms from there to a
/// match that it plays, or -1> <whether it plays one `MatchTime` after it came into the room> [fault]".
void SearchAsAPlayer(const std::string& address, const fs::path& data) {
    using namespace Quorval;
    Log::SetConsoleLevel(Log::Level::Error);
    double joinedMs = -1;
    double playingMs = -1;
    bool plays = false;
    std::string fault;
    try {
        Battle::RoomMate game{address, data, GamePatience};
        const auto joined = Clock::now();
        joinedMs = std::chrono::duration<double, std::milli>(joined - game.searchedAt).count();
        const Network& network = Use<Network>();
        // Sent back to the lobby from an arena, which is where a game goes once the hub has dropped it.
        bool wasInArena = false;
        const auto isDropped = [&] {
            const int scene = ZandorSceneManager::GetActiveSceneIndex();
            wasInArena |= scene >= FirstArena;
            return !network.IsConnected() || (wasInArena && scene == ZandorSceneManager::LobbyScene);
        };
        game.Await(
            [&] {
                if (playingMs < 0 && PlaysAMatch())
                    playingMs = std::chrono::duration<double, std::milli>(Clock::now() - joined).count();
                return isDropped() || Clock::now() > joined + MatchTime;
            },
            "the end of the match's first seconds");
        plays = !isDropped() && PlaysAMatch();
    } catch (const std::exception& failure) {
        fault = failure.what();
    }
    std::cerr << "Searched " << joinedMs << " " << playingMs << " " << plays << " " << fault << std::endl;
}

/// What the real game says it is, which only a running engine reads from its content.
std::string RealGameVersion() {
    const ChildProcess engine([] {
        const Engine::Runtime runtime;
        std::cerr << "Version " << QuorvalDI::ApplicationSettings::Instance().appVersionNet << std::endl;
    });
    return engine.ReadAfter("Version ");
}

/// Rooms that strangers make to catch searching players: one for each arena and mode, listing what a game's search
/// asks for, each of nineteen strangers who keep all the calls that they may for late joiners. Real games then search
/// among them, as the bench's match players do.
void TrapSearchers(const Server& server, Findings& found) {
    const std::string gameVersion = RealGameVersion();
    std::vector<std::unique_ptr<Crowd>> traps;
    for (int arena = FirstArena; arena < FirstArena + Arenas; ++arena) {
        for (int mode = 0; mode < Modes; ++mode) {
            Crowd& crowd = *traps.emplace_back(
                std::make_unique<Crowd>(FirstTrapAddress + static_cast<int>(traps.size()), Strangers));
            crowd.gameVersion = gameVersion;
            crowd.Connect(server.port);
            JoinAsOneRoom(crowd, 0, TrapRoom(arena, mode), Strangers);
        }
    }
    const Wire::Call kept{.route = Wire::Route::OthersBuffered,
                          .viewId = 1,
                          .name = "a",
                          .arguments = Pack(std::string(KeptCallText, 'x'))};
    for (auto& crowd : traps) crowd->SendAll([&](int) { return std::vector<Wire::Request>(KeptCalls, kept); });
    // Who has come into each trap, as any of its strangers heard it.
    std::vector<std::set<int>> caught(traps.size());
    for (std::size_t trap = 0; trap < traps.size(); ++trap) {
        traps[trap]->onEvent = [&caught, trap](int, const Wire::Event& message) {
            if (const auto* entered = std::get_if<Wire::PlayerEntered>(&message))
                caught[trap].insert(entered->player.id);
        };
    }
    PollUntil([] { return false; }, 2s,
              [&] {
                  for (auto& crowd : traps) crowd->Service();
                  std::this_thread::sleep_for(1ms);
              });

    // An address may make only ten new accounts an hour, and the match's players, the lone masters, the starved
    // newcomers, the trickle's known player and the names have made them all. So the searches are made one after
    // another by the match's first player, whose game was killed, from a copy of its files, starting the game anew for
    // each.
    const Engine::Files::TemporaryFolder folder;
    const fs::path player = folder.Path() / fmt::format("searcher-{}", seed);
    fs::copy(server.folder / fmt::format("player-{}-0", seed), player, fs::copy_options::recursive);
    fs::remove(player / "lock");
    const int searches = Scale(3, 2);
    int trapped = 0;
    double longestToMatchMs = 0;
    for (int search = 0; search < searches; ++search) {
        const ChildProcess game([&] { SearchAsAPlayer(server.Address(), player); });
        // The strangers answer all along, as those who mean to keep their rooms would. They are served on a thread
        // of their own while the game plays, and by nothing else meanwhile; the game is made before it, since a fork
        // takes no other thread along.
        std::atomic<bool> holding = true;
        std::jthread keeper([&] {
            while (holding) {
                for (auto& crowd : traps) crowd->Service();
                std::this_thread::sleep_for(1ms);
            }
        });
        std::istringstream said(ReadAfterLong(game, "Searched "));
        holding = false;
        keeper.join();
        double joinedMs = -1;
        double playingMs = -1;
        bool plays = false;
        std::string fault;
        said >> joinedMs >> playingMs >> plays;
        std::getline(said >> std::ws, fault);
        fmt::print(stderr, "trap: a search was in a room after {:.0f} ms, {}, and {} {} s later{}\n", joinedMs,
                   playingMs < 0 ? "had no match to play" : fmt::format("played a match {:.0f} ms later", playingMs),
                   plays ? "played one" : "had none", MatchTime.count(), fault.empty() ? "" : ": " + fault);
        trapped += !plays;
        longestToMatchMs = std::max(longestToMatchMs, playingMs < 0 ? Infinity : playingMs);
    }
    // The last strangers' own entries may have been heard only now.
    std::size_t searchesCaught = 0;
    for (std::size_t trap = 0; trap < traps.size(); ++trap) {
        for (int i = 0; i < traps[trap]->Size(); ++i) caught[trap].erase(traps[trap]->At(i).playerId);
        searchesCaught += caught[trap].size();
    }
    // Searches that no trap caught prove nothing.
    found.Expect(
        trapped == 0 && searchesCaught > 0,
        fmt::format(
            "{} of {} searches among strangers' rooms, {} caught in them, not in a match that they play {} s after",
            trapped, searches, searchesCaught, MatchTime.count()));
    found.Report("hostile_searchers_trapped", trapped, "searches");
    found.Report("hostile_searchers_match_ms_max", longestToMatchMs, "ms");
    LeaveTogether(traps);
}

// After the names, whose logins would otherwise find the address's new accounts used up by these games.
const Attack trap{95, "trap", TrapSearchers};

}  // namespace
}  // namespace Bench::Hostile
