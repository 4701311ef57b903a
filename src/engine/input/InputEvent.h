#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine {

/// A key or a mouse button went down or up.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    /// Sent again because the key is being held.
    bool repeat = false;
};

/// Typed or pasted UTF-8 text.
struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position{};
    /// Read only while the pointer is captured, when the position stands still.
    Vec2 movement{};
};

struct WheelEvent {
    /// Positive is away from the player.
    float notches = 0;
};

struct TouchEvent {
    enum class Phase { Began, Moved, Ended };

    std::int64_t id = 0;
    Phase phase = Phase::Began;
    Vec2 position{};
};

/// The window lost the keyboard, so the releases of whatever is held will never arrive.
struct FocusLostEvent {};

/// What a device did, in canvas units. The window and the test driver post the same events.
using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, WheelEvent, TouchEvent, FocusLostEvent>;

}  // namespace Engine
