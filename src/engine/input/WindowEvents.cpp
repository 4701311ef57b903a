/*
 * Turns SDL events into the engine's input events and keeps no state of its own.
 * TranslateWindowEvent picks a helper by the event's type; the helpers map scancodes and buttons
 * to Key, and window positions to canvas units with y pointing up. Events that mean nothing as
 * input give nothing, so the caller has nothing to post.
 */
#include "engine/input/WindowEvents.h"

#include <SDL.h>

#include "engine/render/Window.h"

namespace Engine {
namespace {

// Relies on Key listing its letters, digits and F keys in unbroken runs that match SDL's order.
// Reordering Key would still compile but mix up the keys.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return After(Key::A, code - SDL_SCANCODE_A);
    // SDL places 0 after 9, while Key has Digit0 before Digit1, so zero needs a case of its own
    // below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return After(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return After(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_LALT:
        case SDL_SCANCODE_RALT: return Key::Alt;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        default: return Key::None;
    }
}

Key MouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Key::MouseLeft;
        case SDL_BUTTON_RIGHT: return Key::MouseRight;
        case SDL_BUTTON_MIDDLE: return Key::MouseMiddle;
        default: return Key::None;
    }
}

InputEvent Keyboard(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // Repeats of a held V paste again, and its release still goes out as an ordinary KeyEvent.
    if (down && event.keysym.scancode == SDL_SCANCODE_V && (event.keysym.mod & KMOD_CTRL)) {
        // SDL allocates this text, so it has to be given back through SDL_free.
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        return TextEvent{pasted ? pasted.get() : ""};
    }
    return KeyEvent{KeyAt(event.keysym.scancode), down, event.repeat != 0};
}

InputEvent Motion(const SDL_MouseMotionEvent& event, const Window& window) {
    // SDL counts y downwards, hence the -1. With a density of 2 and a scale of 1.5, one step of
    // the mouse is about 1.33 units.
    const Vec2 toUnits = Vec2(1, -1) * window.Density() / window.Scale();
    // The half aims at the middle of a step: with density and scale 1 on a canvas 720 units high,
    // y 0 becomes 719.5.
    const Vec2 position = Vec2(0, window.ScreenSize().y) + (Vec2(event.x, event.y) + 0.5f) * toUnits;
    // Aiming turns by the same angle for the same movement of the hand, whatever the window's size.
    return MouseMoveEvent{position, Vec2(event.xrel, -event.yrel)};
}

InputEvent Touch(const SDL_TouchFingerEvent& event, TouchEvent::Phase phase, const Window& window) {
    // SDL gives touches as fractions of the window, so y 0.25 on a canvas 720 units high becomes
    // 540.
    return TouchEvent{event.fingerId, phase, Vec2(event.x, 1 - event.y) * window.ScreenSize()};
}

}  // namespace

std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Keyboard(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        // Sideways scrolling counts too: to the right is the same as towards the player.
        case SDL_MOUSEWHEEL: return WheelEvent{event.wheel.preciseY - event.wheel.preciseX};
        case SDL_FINGERDOWN: return Touch(event.tfinger, TouchEvent::Phase::Began, window);
        case SDL_FINGERMOTION: return Touch(event.tfinger, TouchEvent::Phase::Moved, window);
        case SDL_FINGERUP: return Touch(event.tfinger, TouchEvent::Phase::Ended, window);
        // A touch is also reported as the mouse, and must not count twice.
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return Motion(event.motion, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            // Further buttons arrive as Key::None, which Input never records as held.
            return KeyEvent{MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace Engine
