#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/battle/MatchTypes.h"
#include "game/framework/Namespaces.h"

/// What tanks and the camera ask about the running match. Outside one the answers are empty.
namespace Quorval::Match {

bool HasGameMode();
GamePhase Phase();
/// -1 until the local player has one.
int OurTeam();
Object* OurTank();
/// In the order in which they joined the battle, the dead included until they are removed.
std::vector<Object*> Tanks();
bool IsAlive(const Object& tank);

}  // namespace Quorval::Match
