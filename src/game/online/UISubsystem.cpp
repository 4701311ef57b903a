#include "game/online/UISubsystem.h"

#include "game/online/levels/LevelLoaderService.h"

namespace Quorval {

void UISubsystem::OnCreate() {
    addService<LevelLoaderService>();
}

}  // namespace Quorval
