#pragma once

#include "game/framework/core/App.h"

namespace Quorval {

/// Creates the application root with all its subsystems. The engine must be running; the game comes up over the
/// following frames and ends with the engine.
void StartGame(App::Startup startup = App::Startup::Full);

}  // namespace Quorval
