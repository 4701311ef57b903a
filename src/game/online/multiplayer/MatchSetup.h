#pragma once

#include <string>

#include "game/battle/MatchTypes.h"
#include "net/rooms/Room.h"

/// What the local player tells the room service about itself and the match it wants. See PropertyKeys.h.
namespace Quorval::MatchSetup {

inline constexpr char Lobby[] = "BattleLobby";

/// Everything but the name and the seats.
Net::RoomOptions NewRoom(int arenaScene, GameMode gameMode, double networkTime);
Net::Properties PlayerProperties(bool isFirstTutorialBattle);

/// The mean after a player with `rating` has brought the room to `playerCount`.
int MeanRatingAfterEntry(int meanSoFar, int playerCount, int rating);

/// A token comes from a peer and goes into a filter, so one that could break out of its quotes counts as none.
std::string UsableToken(std::string token);
/// Without a token, open rooms of that mode on an arena that the player may play; with one, only that match.
std::string GetRoomSearchFilter(GameMode gameMode, const std::string& token);
/// The clause that admits the arenas of `RecentArenas::Choices`.
std::string GetRandomMapFilter(int playerRank);

}  // namespace Quorval::MatchSetup
