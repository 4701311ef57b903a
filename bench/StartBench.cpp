#include "bench/Bench.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "tests/driver/Battle.h"

namespace {

using namespace Quorval;

/// What the versus screen holds before the arena begins to load.
constexpr double VersusPause = 1.5;
constexpr int Starts = 3;

/// Frames drawn as a window would, in real time, until the condition holds. In seconds.
double DrawUntil(Driver& game, const std::function<bool()>& condition) {
    return Bench::Milliseconds([&] {
               for (int frame = 0; !condition(); ++frame) {
                   if (frame > 30 * 60) throw std::runtime_error{"it never came"};
                   game.Step(true);
               }
           }) /
           1000;
}

bool InLobby(const Driver& game) {
    return Scenes::Current() == ZandorSceneManager::LobbyScene && !Scenes::FindObject("LoadingLogo") &&
           game.Find("BattleButton");
}

/// A returning player's start, from launch to the battle button, and an arena's load, both with their own waits.
void Run() {
    const Files::TemporaryFolder data;
    const auto optionsFor = [&] {
        return DriverOptions{.runtime = {.dataFolder = data.Path(), .drawing = true, .offscreen = true, .seed = 1},
                             .returningPlayer = true,
                             .realTime = true};
    };
    {
        Driver first{optionsFor()};
        DrawUntil(first, [&] { return InLobby(first); });
    }
    std::vector<double> launches, starts, loads;
    for (int start = 0; start < Starts; ++start) {
        std::optional<Driver> game;
        const double launch = Bench::Milliseconds([&] { game.emplace(optionsFor()); }) / 1000;
        launches.push_back(launch);
        starts.push_back(launch + DrawUntil(*game, [&] { return InLobby(*game); }));

        Battle::Start(*game, Battle::Arena::Valley);
        DrawUntil(*game, [&] { return game->Find("VersusScreen") != nullptr; });
        const double load =
            DrawUntil(*game, [] { return Scenes::Current() == static_cast<int>(Battle::Arena::Valley); });
        loads.push_back(load - VersusPause);
    }
    // Of which the engine's own start, before the first frame: content, graphics and the profile's file.
    Bench::Report("start_launch_s", Bench::Percentile(launches, 0.5), "s");
    Bench::Report("start_to_lobby_s", Bench::Percentile(starts, 0.5), "s");
    Bench::Report("arena_load_s", Bench::Percentile(loads, 0.5), "s");
}

const Bench::Register registered{"start", Run};

}  // namespace
