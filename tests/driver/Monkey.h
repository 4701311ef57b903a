#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/driver/Driver.h"

/// Plays the game as a child would: random taps, double taps, drags, keys and jumps of the calendar, over the lobby
/// and the battle, watching all along for what a player must never meet.
namespace Quorval::Monkey {

struct Outcome {
    int actions = 0;
    /// Those that it got into.
    int battles = 0;
    /// A logged exception, input that stays locked, a balance below zero or a top bar that differs from the save.
    std::vector<std::string> faults;
};

/// The same seed plays the same game. Calls `progress` after every hundred actions.
Outcome Play(Driver& game, std::uint64_t seed, int actions,
             const std::function<void(const Outcome&)>& progress = nullptr);

}  // namespace Quorval::Monkey
