#pragma once

#include <string_view>

namespace Quorval {

/// The bookkeeping of when the player could be asked to rate the game. It opens no dialog.
namespace RateUsSchedule {

// Preferences.
inline constexpr char Rated[] = "rateUsRated";
inline constexpr char ShowCount[] = "rateUsShowCount";
inline constexpr char LastShow[] = "rateUsLastShow";

/// Moves on to the next stage, if that is due, after a battle that was won.
void Advance(std::string_view appVersionCode, int winCount);

}  // namespace RateUsSchedule

}  // namespace Quorval
