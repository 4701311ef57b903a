#pragma once

/// The room's properties. Its creator writes them all, and after that only the master changes any.
/// Read them with `Get`, which gives the default for one that a peer left out or mistyped.
namespace Quorval::RoomKey {

inline constexpr char Arena[] = "C0";             ///< int: the arena's scene.
inline constexpr char Mode[] = "C1";              ///< GameMode.
inline constexpr char MeanRating[] = "C2";        ///< int.
inline constexpr char TestPlayStart[] = "C3";     ///< float: network time; 0 until the test play begins.
inline constexpr char SpawnDialogTime[] = "SDT";  ///< double: network time; 0 until the spawn dialog opens.
inline constexpr char WinScore[] = "C4";          ///< int: the score that wins a capture match.
inline constexpr char Token[] = "C5";             ///< string: names the match; empty once it has ended.
inline constexpr char Phase[] = "C6";             ///< GamePhase.
inline constexpr char Closed[] = "C7";            ///< int: 1 once searches should pass the room by.

inline constexpr int DefaultWinScore = 300;

}  // namespace Quorval::RoomKey

/// A player's properties, which only that player writes.
namespace Quorval::PlayerKey {

inline constexpr char BackendId[] = "PI";      ///< string: stays the same across reconnections.
inline constexpr char Rating[] = "PR";         ///< int.
inline constexpr char Rank[] = "PRNK";         ///< int.
inline constexpr char CurrentTank[] = "ITUC";  ///< int: a tank upgrade id; 0 until one is chosen.
inline constexpr char LifeCount[] = "TC";      ///< int.
inline constexpr char Tanks[] = "TU";          ///< std::vector<int>: tank upgrade ids.
inline constexpr char Ready[] = "R";           ///< bool: the game mode is active on that client.
inline constexpr char Team[] = "T";            ///< int: the spawn slot; -1 for none.
inline constexpr char ActiveSkills[] = "AS";   ///< Net::Array: skill tree id and level, pair after pair.

}  // namespace Quorval::PlayerKey
