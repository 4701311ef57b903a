#include "game/app/Game.h"

namespace Quorval {

void StartGame(App::Startup startup) {
    App::initialize(startup);
}

}  // namespace Quorval
