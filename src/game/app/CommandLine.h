#pragma once

#include "engine/scene/Runtime.h"

namespace CLI {
class App;
}

namespace Quorval {

/// Adds the options that every program which runs the game has: --server, --data, --size and --debug.
void AddGameOptions(CLI::App& commandLine, Engine::RuntimeOptions& options);

}  // namespace Quorval
