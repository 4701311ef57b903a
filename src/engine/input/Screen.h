#pragma once

#include "engine/render/Window.h"

/// Screen space: canvas units from the bottom left corner, y up. Fingers, widgets and cameras all use it.
namespace Engine::Screen {

/// 1280x720 in one direction, and at least that in the other.
inline Vec2 Size() {
    return Use<Window>().ScreenSize();
}

inline float PixelsPerUnit() {
    return Use<Window>().Scale();
}

}  // namespace Engine::Screen
