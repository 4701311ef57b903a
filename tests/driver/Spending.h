#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "tests/driver/Driver.h"

/// Spends a returning player's wealth by real input, and tells whether a profile that a kill interrupted is whole.
namespace Quorval::Spending {

/// Balances, and the count of each item in the inventory ("i" and its id).
using Holdings = std::map<std::string, long long>;

Holdings Current();
/// One line, which `Read` takes back.
std::string Write(const Holdings& holdings);
Holdings Read(std::string_view line);

enum class Kind { Gift, Buy, Upgrade, Chest };
std::string_view NameOf(Kind kind);

/// Whether `after` is what one whole operation of that kind can have left of `before`: a gift only adds, a chest
/// grants something, and a purchase or an upgrade both takes and gives.
bool IsWhole(Kind kind, const Holdings& before, const Holdings& after);

/// Buys cards, upgrades tanks and opens chests in a random order through the screens. Before each it logs
/// "begin KIND HOLDINGS", and after it "end HOLDINGS".
void SpendForever(Driver& game, std::uint64_t seed, const std::function<void(const std::string&)>& log);

struct KillOutcome {
    int kills = 0;
    /// Those that fell while an operation was under way.
    int killsInOperation = 0;
    int operationsBegun = 0;
    /// Operations that the screens did not let through, such as a button that never showed.
    std::vector<std::string> stumbles;
    /// A profile that does not load, or that is neither the state before an operation nor one after it.
    std::vector<std::string> losses;
};

/// Runs the game in a child process on one data folder, kills it at random moments of spending, and checks the
/// profile at each start that follows. Each child lives up to `longestLife` seconds.
KillOutcome KillWhileSpending(const std::filesystem::path& data, std::uint64_t seed, int kills,
                              double longestLife = 1.5);

}  // namespace Quorval::Spending
