#pragma once

#include "engine/scene/Object.h"
#include "game/battle/mode/PlayerGameInfo.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class CapturePoint;

/// What the battle's widgets ask about the player in front of the screen. Outside a match the answers are empty.
namespace LocalPlayer {

int Id();
/// The record of any player or bot.
PlayerGameInfoPtr FindGameInfo(int id);
PlayerGameInfoPtr GameInfo();
/// The tank that the camera follows.
Object* FollowedTank();
bool IsSpectating();
/// Whether the followed tank is on the point.
bool StandsOn(const CapturePoint& point);
/// Whether that slot is the player's own, or on the same side.
bool IsFriend(int team);
/// The rank that the first other player in the room has by their rating; `ownRank` against bots alone.
int OpponentRank(int ownRank);

}  // namespace LocalPlayer

}  // namespace Quorval
