#pragma once

/// Who fights whom. An arena with capture points has two sides, the even spawn slots and the odd ones; anywhere else
/// each slot is a side of its own.
namespace Quorval::Sides {

inline constexpr int None = -1;
/// On an arena with capture points.
inline constexpr int Count = 2;

/// Whether the running match is a race of two sides for capture points.
bool AreTwo();
/// A negative slot, which is no seat in the match, stays as it is.
int Of(int team);
/// The local player's; `None` while the player has no slot.
int Ours();
inline bool AreEnemies(int team, int otherTeam) {
    return Of(team) != Of(otherTeam);
}
/// How many tanks a match of at most `room` fills, so that two sides have as many each.
constexpr int FieldSize(int room, bool twoSides) {
    return twoSides ? room - room % Count : room;
}
/// Whether it can index the two scores.
constexpr bool IsValid(int side) {
    return side >= 0 && side < Count;
}

}  // namespace Quorval::Sides
