#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

/// A key by its place on the keyboard (W is the same key on every national layout), or a mouse button.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    Shift, Control, Alt, Backquote, Minus, Equals,
    MouseLeft, MouseRight, MouseMiddle,
};
// clang-format on

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::MouseMiddle) + 1;

/// Reads a member's name in either case, and "1" for Digit1.
std::optional<Key> KeyByName(std::string_view name);

}  // namespace Engine
