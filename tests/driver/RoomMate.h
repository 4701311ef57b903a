#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/driver/Driver.h"

namespace Quorval::Battle {

/// Says that this player is through, and stays in the room until every other player there is too or has gone, so
/// that what it said last reaches them.
void Finish(Driver& driver, double patience);
/// For the one who leaves last: stays until every other player has gone, so that what it said reaches them.
void Outlast(Driver& driver, double patience);

/// One of several real games in a room, each in a process of its own. They keep in step through player properties.
class RoomMate : public Driver {
public:
    /// Into a room of the server at `address`, as a player of a rank that meets other players.
    RoomMate(const std::string& address, const std::filesystem::path& data, double patience);

    void Await(const std::function<bool()>& condition, std::string_view what) { WaitFor(condition, patience, what); }

    /// What every other player in the room has said under that cue, once that many of them have.
    std::vector<std::string> HearAll(std::string_view cue, std::size_t others);
    std::vector<std::string> Meet(std::string_view cue, std::size_t others, const std::string& word = "yes");

    /// Out of the warm-up, on a slot of its own, into the battle, with the bots holding still.
    void Seat(int slot, std::size_t others);

    void Finish() { Battle::Finish(*this, patience); }
    void Outlast() { Battle::Outlast(*this, patience); }

    const double patience;
    /// When it first searched, by the machine's clock, which the driver's frames do not keep pace with.
    std::chrono::steady_clock::time_point searchedAt;
};

}  // namespace Quorval::Battle
