#pragma once

#include <utility>

#include "game/framework/dialogs/Dialogs.h"

namespace QuorvalDI {

/// One share in blocking the player's input. It ends with its holder, so that an animation or a routine which is cut
/// short cannot lock the game for good.
class InputBlock {
public:
    explicit InputBlock(bool started = false) {
        if (started) Start();
    }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock() { End(); }

    void Start() {
        if (!std::exchange(_held, true)) Dialogs::StartBlocking();
    }
    void End() {
        if (std::exchange(_held, false)) Dialogs::EndBlocking();
    }

private:
    bool _held = false;
};

}  // namespace QuorvalDI
