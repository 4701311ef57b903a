/*
 * Derives the canvas size from the pixel size; dividing by the smaller ratio keeps both sides at
 * least as long as Reference.
 */
#include "engine/input/Screen.h"

#include "engine/scene/Runtime.h"

namespace Engine::Screen {
namespace {

Vec2 Pixels() {
    return glm::max(Vec2(Runtime::Options().size), 1.0f);
}

}  // namespace

Vec2 Size() {
    return Pixels() / PixelsPerUnit();
}

float PixelsPerUnit() {
    const Vec2 scales = Pixels() / Reference;
    return std::min(scales.x, scales.y);
}

}  // namespace Engine::Screen
