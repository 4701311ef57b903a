/*
 * Counts the wait down by frame time and, once it is used up, lowers its object by speed units per
 * second from then on.
 */
#include "game/tanks/effects/WaitAndMoveDown.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace Quorval {
namespace {
const Registered<WaitAndMoveDown> registered;
}

void WaitAndMoveDown::Describe(Fields& fields) {
    fields.Optional("wait", wait);
    fields.Optional("speed", speed);
}

void WaitAndMoveDown::OnUpdate() {
    if (wait > 0) {
        wait -= Clock::Delta();
    } else {
        Self().SetPosition(Self().Position() - Axis::Up * speed * Clock::Delta());
    }
}

}  // namespace Quorval
