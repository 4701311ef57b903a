#pragma once

namespace Quorval {

/// The phases of a match, in the order in which they come. The numbers travel between players.
enum class GamePhase { NotStarted, TestPlaying, TeamChosing, Playing, GameEnd };

constexpr bool IsValid(GamePhase phase) { return phase >= GamePhase::NotStarted && phase <= GamePhase::GameEnd; }

}  // namespace Quorval
