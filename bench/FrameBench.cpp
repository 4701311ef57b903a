#include "bench/Bench.h"
#include "bench/GlFloor.h"
#include "engine/render/Graphics.h"
#include "tests/driver/Battle.h"

namespace {

using namespace Quorval;

/// Whole frames: input, simulation, the scene, the screens over it, and the wait for the last pixel. A frame is drawn
/// while the game prepares the next, and the next waits until it is drawn to its last pixel; so frames are timed one
/// after another, as they reach a player.
void MeasureFrames(Driver& game, const std::string& name, int frames) {
    const auto draw = [&] { game.Step(true); };
    // An offscreen run bakes the scenery and compiles the shaders in its first drawn frames.
    for (int frame = 0; frame < 10; ++frame) draw();
    Use<Graphics>().Finish();

    std::vector<double> times, triangles, calls;
    for (int frame = 0; frame < frames; ++frame) {
        times.push_back(Bench::Milliseconds(draw));
        triangles.push_back(double(Use<Graphics>().LastFrame().triangles));
        calls.push_back(double(Use<Graphics>().LastFrame().drawCalls));
    }
    Use<Graphics>().Finish();
    Bench::Report(name + "_frame_ms_p50", Bench::Percentile(times, 0.5), "ms");
    Bench::Report(name + "_frame_ms_p95", Bench::Percentile(times, 0.95), "ms");
    Bench::Report(name + "_triangles_p95", Bench::Percentile(triangles, 0.95), "count");
    Bench::Report(name + "_draw_calls_p95", Bench::Percentile(calls, 0.95), "count");
}

/// The battle is a hard case: the arena with the most scenery, and every bot brought to fight in front of the player.
void Run() {
    Bench::Report("gl_floor_ms", Bench::GlFloorMilliseconds(), "ms");
    Driver game{{.runtime = {.drawing = true, .offscreen = true, .seed = 1}, .returningPlayer = true}};
    Battle::WaitForLobby(game);
    Use<Graphics>().SetQuality(0);
    game.Wait(2);
    MeasureFrames(game, "lobby", 200);

    Battle::Enter(game, Battle::Arena::Valley);
    Battle::FillTheField(game);
    Battle::Place(Battle::OurTank(), {2, -150});
    for (int i = 0; IBattleTank * bot : Battle::BotTanks()) {
        Battle::Place(*bot, Vec2(i % 3 * 9 - 11, i / 3 * 14 - 132), float(i) * 70);
        ++i;
    }
    game.Wait(1);
    MeasureFrames(game, "battle", 600);
    Bench::Report("battle_tanks", double(Battle::Mode().Tanks().size()), "count");
}

const Bench::Register registered{"frame", Run};

}  // namespace
