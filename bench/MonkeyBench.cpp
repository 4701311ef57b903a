/*
 * Plays random actions against the whole game in child processes and reports how many actions and
 * battles were reached and how many faults turned up. Run cuts the wanted actions into games and
 * starts them in batches. PlayOneGame, in the child, writes a text report that ReadReport parses
 * in the parent once the batch is over. That file is how counts and faults get from child to
 * parent, so both sides must agree on its layout.
 */
#include <cstdlib>

#include "bench/Bench.h"
#include "bench/Children.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Monkey.h"

namespace {

using namespace Quorval;

constexpr int ActionsPerGame = 2'000;
constexpr int GamesAtOnce = 3;

// Text that is not a number reads as 0 through atoi, and zero actions means that no game starts
// and all three figures are 0.
int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

struct Result {
    int actions = 0;
    int battles = 0;
    std::vector<std::string> faults;
};

std::filesystem::path ReportOf(const std::filesystem::path& folder, std::uint64_t seed) {
    return folder / fmt::format("monkey-{}.txt", seed);
}

/// Leaves its count and its faults in a file as it goes, so that a crash loses none of them.
void PlayOneGame(const std::filesystem::path& folder, std::uint64_t seed, int actions) {
    Log::SetConsoleLevel(Log::Level::Error);
    Driver game{{.runtime = {.seed = seed}, .returningPlayer = true}};
    // Every other game begins in a battle, so that battles get their share of the actions.
    if (seed % 2 == 0) {
        Battle::Enter(game);
    } else {
        Battle::WaitForLobby(game);
    }
    const auto write = [&](const Monkey::Outcome& outcome) {
        std::string text = fmt::format("{} {}\n", outcome.actions, outcome.battles);
        for (const std::string& fault : outcome.faults) text += fault + '\n';
        Files::WriteAtomically(ReportOf(folder, seed), text);
    };
    // The same writer serves as Play's callback for interim outcomes and stores the final one,
    // each time replacing the whole report.
    write(Monkey::Play(game, seed, actions, write));
}

Result ReadReport(const std::filesystem::path& folder, std::uint64_t seed, bool ended) {
    Result result;
    // A game that died before its first report counts as 0 actions, and having nothing after the
    // newline it yields no faults from the text.
    const std::string text = Files::Read(ReportOf(folder, seed)).value_or("0\n");
    std::sscanf(text.c_str(), "%d %d", &result.actions, &result.battles);
    // The first line holds the counts, and every further line that ends in a newline is one fault.
    // "120 3\nstuck\n" gives 120 actions, 3 battles and the fault "stuck".
    for (std::size_t start = text.find('\n') + 1, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        result.faults.push_back(fmt::format("seed {}, {}", seed, text.substr(start, end - start)));
    if (!ended)
        result.faults.push_back(fmt::format("seed {}: the game crashed after {} actions", seed, result.actions));
    return result;
}

/// Each game runs in a process of its own, so that a crash is counted rather than ending the run.
void Run() {
    const int actions = Setting("QUORVAL_MONKEY_ACTIONS", 100'000);
    const Files::TemporaryFolder folder;
    Result total;
    for (int first = 0; first * ActionsPerGame < actions; first += GamesAtOnce) {
        std::vector<std::function<void()>> games;
        std::vector<std::uint64_t> seeds;
        for (int game = first; game < first + GamesAtOnce && game * ActionsPerGame < actions; ++game) {
            // The last game takes the remainder: 5000 actions make games of 2000, 2000 and 1000.
            const int count = std::min(ActionsPerGame, actions - game * ActionsPerGame);
            const auto seed = seeds.emplace_back(static_cast<std::uint64_t>(game + Setting("QUORVAL_MONKEY_SEED", 1)));
            // Seed and count are captured by value, because the lambda runs after this loop's
            // variables are gone.
            games.emplace_back([&folder, seed, count] { PlayOneGame(folder.Path(), seed, count); });
        }
        const std::vector<bool> ended = Bench::RunInChildren(games);
        for (std::size_t game = 0; game < seeds.size(); ++game) {
            Result result = ReadReport(folder.Path(), seeds[game], ended[game]);
            total.actions += result.actions;
            total.battles += result.battles;
            for (std::string& fault : result.faults) total.faults.push_back(std::move(fault));
        }
    }
    for (const std::string& fault : total.faults) fmt::print(stderr, "monkey fault: {}\n", fault);
    Bench::Report("monkey_actions", total.actions, "count");
    Bench::Report("monkey_battles", total.battles, "count");
    Bench::Report("monkey_faults", static_cast<double>(total.faults.size()), "count");
}

const Bench::Register registered{"monkey", Run};

}  // namespace
