#include "game/tanks/Match.h"

#include "game/battle/IGameService.h"
#include "game/framework/core/App.h"

namespace Quorval::Match {

//@ wired when BaseGameMode, GameController and the damage handlers land
bool HasGameMode() {
    return true;
}
GamePhase Phase() {
    return GamePhase::Playing;
}
int OurTeam() {
    return 0;
}
Object* OurTank() {
    return nullptr;
}
std::vector<Object*> Tanks() {
    return {};
}
bool IsAlive(const Object&) {
    return true;
}

}  // namespace Quorval::Match
