/*
 * Adds the services for battle, backend and tutorial when the subsystem is created.
 */
#include "game/app/GameSubsystem.h"

#include "game/battle/GameService.h"
#include "game/online/backend/BackendService.h"
#include "game/tutorial/TutorialService.h"

namespace Quorval {

void GameSubsystem::OnCreate() {
    addService<GameService>();
    addService<BackendService>();
    addService<TutorialService>();
}

}  // namespace Quorval
