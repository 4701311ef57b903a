#pragma once

#include <utility>

#include "game/framework/dialogs/Dialogs.h"

namespace Quorval {

/// One share in blocking the player's input. Its holder also ends it when it is disabled, so that an animation which
/// is cut short cannot lock the game for good.
class InputBlock {
public:
    void Start() {
        if (!std::exchange(_held, true)) Dialogs::StartBlocking();
    }
    void End() {
        if (std::exchange(_held, false)) Dialogs::EndBlocking();
    }

private:
    bool _held = false;
};

}  // namespace Quorval
