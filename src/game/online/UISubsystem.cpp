/*
 * Adds the level loader and then the dialogs when the subsystem is created.
 */
#include "game/online/UISubsystem.h"

#include "game/framework/dialogs/DialogsService.h"
#include "game/online/levels/LevelLoaderService.h"

namespace Quorval {

void UISubsystem::OnCreate() {
    addService<LevelLoaderService>();
    addService<DialogsService>();
}

}  // namespace Quorval
