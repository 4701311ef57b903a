#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/Styles.h"

namespace Engine {

/// Draws a box of `size` canvas units in the middle of a `width` x `height` RGBA bitmap, top row first.
std::vector<std::uint8_t> RasteriseBox(const BoxStyle& style, Vec2 size, float pixelsPerUnit, int width, int height);

}  // namespace Engine
