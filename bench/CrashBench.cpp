#include <cstdlib>

#include "bench/Bench.h"
#include "bench/Children.h"
#include "engine/core/Files.h"
#include "tests/driver/Spending.h"

namespace {

using namespace Quorval;

constexpr int ProfilesAtOnce = 3;

/// Three profiles are killed side by side, each by a process of its own, which leaves its figures in a file.
void Run() {
    const char* setting = std::getenv("QUORVAL_CRASH_KILLS");
    const int kills = setting ? std::atoi(setting) : 500;
    const Files::TemporaryFolder folder;
    std::vector<std::function<void()>> profiles;
    for (int profile = 0; profile < ProfilesAtOnce; ++profile) {
        const int share = kills / ProfilesAtOnce + (profile < kills % ProfilesAtOnce ? 1 : 0);
        const std::filesystem::path data = folder.Path() / std::to_string(profile);
        profiles.emplace_back([data, profile, share] {
            const auto outcome = Spending::KillWhileSpending(data, static_cast<std::uint64_t>(profile) + 1, share);
            for (const std::string& stumble : outcome.stumbles) fmt::print(stderr, "crash stumble: {}\n", stumble);
            fmt::print(stderr, "profile {}: {} operations begun, {} kills in one\n", profile, outcome.operationsBegun,
                       outcome.killsInOperation);
            std::string text = fmt::format("{}\n", outcome.kills);
            for (const std::string& loss : outcome.losses) text += loss + "\n\n";
            Files::WriteAtomically(data / "outcome.txt", text);
        });
    }
    Bench::RunInChildren(profiles);
    int killed = 0, losses = 0;
    for (int profile = 0; profile < ProfilesAtOnce; ++profile) {
        const std::string text = Files::Read(folder.Path() / std::to_string(profile) / "outcome.txt").value_or("");
        if (text.empty()) {
            fmt::print(stderr, "crash: the killer of profile {} died\n", profile);
            ++losses;
            continue;
        }
        killed += std::atoi(text.c_str());
        for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++losses;
        if (text.find('\n') + 1 < text.size())
            fmt::print(stderr, "crash losses:\n{}", text.substr(text.find('\n') + 1));
    }
    Bench::Report("crash_kills", killed, "count");
    Bench::Report("crash_losses", losses, "count");
}

const Bench::Register registered{"crash", Run};

}  // namespace
