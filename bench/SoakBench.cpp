#include "bench/Bench.h"
#include "tests/driver/Battle.h"

namespace {

using namespace Quorval;

constexpr int Battles = 20;
/// Growth is counted from here on, past what the first battles fill once: caches, pools and the arenas' meshes.
constexpr int Settled = 5;

/// Battles in a row, on each arena in turn, drawn as a window would draw them, with a win and the way back each time.
void Run() {
    Driver game{{.runtime = {.drawing = true, .offscreen = true, .seed = 1}, .returningPlayer = true}};
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) game.Step(true);
    };
    constexpr Battle::Arena arenas[] = {Battle::Arena::Canyon, Battle::Arena::Valley, Battle::Arena::Outpost,
                                        Battle::Arena::Harbour};
    double most = 0, settled = 0, last = 0;
    for (int battle = 1; battle <= Battles; ++battle) {
        Battle::Enter(game, arenas[battle % std::size(arenas)]);
        draw(60);
        Battle::WinAndLeave(game);
        draw(30);
        last = Bench::ResidentMegabytes();
        most = std::max(most, last);
        if (battle == Settled) settled = last;
    }
    Bench::Report("soak_rss_mb", most, "MB");
    Bench::Report("soak_growth_mb", last - settled, "MB");
}

const Bench::Register registered{"soak", Run};

}  // namespace
