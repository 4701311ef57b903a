#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/battle/MatchTypes.h"
#include "game/framework/Namespaces.h"

/// What tanks and the camera ask about the running match. Outside one the answers are empty.
namespace Quorval::Match {

bool HasGameMode();
/// There is a match, and its arena is not being unloaded.
bool IsOnStage();
GamePhase Phase();
/// It has started and is not over.
bool IsUnderWay();
/// -1 until the local player has one.
int OurTeam();
Object* OurTank();
/// In the order in which they joined the battle, the dead included until they are removed.
std::vector<Object*> Tanks();
bool IsAlive(const Object& tank);

}  // namespace Quorval::Match
