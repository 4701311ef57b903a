#pragma once

namespace QuorvalDI {

/// Flags for opening a view.
enum class DialogCreationOptions {
    None = 0,
    /// Has no effect.
    CreateWithoutDisplaying = 1,
    DisplayWithoutAnimation = 2,
    NoShroud = 4,
    /// The scene's `DialogsRemover` leaves the view alone.
    DontRemoveOnSceneChange = 8,
};

constexpr DialogCreationOptions operator|(DialogCreationOptions a, DialogCreationOptions b) {
    return static_cast<DialogCreationOptions>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasOption(DialogCreationOptions options, DialogCreationOptions option) {
    return (options | option) == options;
}

}  // namespace QuorvalDI
