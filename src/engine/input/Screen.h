#pragma once

#include "engine/core/Math.h"

/// Screen space: canvas units from the bottom left corner, y up. Fingers, widgets and cameras all use it.
namespace Engine::Screen {

/// What layouts are drawn for. The screen is this size in one direction and at least this size in the other.
inline const Vec2 Reference{1280, 720};

Vec2 Size();
float PixelsPerUnit();

}  // namespace Engine::Screen
