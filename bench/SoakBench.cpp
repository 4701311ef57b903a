#include "bench/Bench.h"
#include "tests/driver/Battle.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using namespace Quorval;

constexpr int Battles = 20;
/// Growth is counted from here on, past what the first battles fill once: caches, pools and the arenas' meshes.
constexpr int Settled = 5;

constexpr Battle::Arena Arenas[] = {Battle::Arena::Canyon, Battle::Arena::Valley, Battle::Arena::Outpost,
                                    Battle::Arena::Harbour};
constexpr int Round = std::size(Arenas);

/// Battles in a row, on each arena in turn, drawn as a window would draw them, with a win and the way back each time.
///
/// The resident size is read after each of the lobby's frames. The game hands freed memory back to the system every
/// few frames, so a battle's figure is the least of those readings, taken just after such a return, where megabytes
/// freed a frame earlier do not count; the rss figure is the most of all of them. The lobby keeps the arena last played
/// until the next battle is over, so that what it holds differs by as much as the arenas do: growth compares each of
/// the last round's battles with the battle on the same arena in the round that begins at the settled one, and is the
/// largest of those rises.
void Run() {
    Driver game{{.runtime = {.drawing = true, .offscreen = true, .seed = 1}, .returningPlayer = true}};
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) game.Step(true);
    };
    std::array<double, Battles + 1> afterBattle{};
    double most = 0;
    for (int battle = 1; battle <= Battles; ++battle) {
        Battle::Enter(game, Arenas[battle % Round]);
        draw(60);
        Battle::WinAndLeave(game);
        double least = std::numeric_limits<double>::infinity();
        for (int frame = 0; frame < 30; ++frame) {
            game.Step(true);
            const double resident = Bench::ResidentMegabytes();
            least = std::min(least, resident);
            most = std::max(most, resident);
        }
        afterBattle[battle] = least;
    }
    double growth = -std::numeric_limits<double>::infinity();
    for (int battle = Battles - Round + 1; battle <= Battles; ++battle)
        growth = std::max(growth, afterBattle[battle] - afterBattle[Settled + (battle - Settled) % Round]);
    Bench::Report("soak_rss_mb", most, "MB");
    Bench::Report("soak_growth_mb", growth, "MB");
}

const Bench::Register registered{"soak", Run};

}  // namespace
