#pragma once

namespace Quorval {

/// The numbers travel in room properties.
enum class GameMode { DeathMatch, BattleRoyale };

/// A match only ever moves to a later phase. The numbers travel in room properties and remote calls.
enum class GamePhase {
    NotStarted,
    TestPlaying,  ///< Those who are in already drive around while the room fills.
    TeamChosing,  ///< The room is closed, and each player picks a spawn point.
    Playing,
    GameEnd,
};

/// What ended a match: elimination, or a side's capture score.
enum class GameEndTypes { Kills, Scores };

/// The seats of a room, which are also the spawn slots of its match.
constexpr int MaxPlayerCount(GameMode mode) {
    constexpr int MaxPlayerCounts[]{20, 20};
    return MaxPlayerCounts[static_cast<int>(mode)];
}

constexpr bool IsValid(GameEndTypes type) {
    return type == GameEndTypes::Kills || type == GameEndTypes::Scores;
}
constexpr bool IsValid(GameMode mode) {
    return mode == GameMode::DeathMatch || mode == GameMode::BattleRoyale;
}
constexpr bool IsValid(GamePhase phase) {
    return phase >= GamePhase::NotStarted && phase <= GamePhase::GameEnd;
}

}  // namespace Quorval
