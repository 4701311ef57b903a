#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// One touch, or the mouse while a button is held. Lengths are canvas units, so they mean the same on every screen.
struct Finger {
    /// The lowest number that was free when it went down; it identifies the finger until it lifts.
    int index = 0;
    Vec2 position{};
    Vec2 startPosition{};
    /// Movement in this frame.
    Vec2 delta{};
    /// It went down on a widget that blocks the pointer.
    bool startedOverControl = false;
    /// The right mouse button: it only moves, never presses a widget and raises no down or up event.
    bool captured = false;
};

}  // namespace Engine
