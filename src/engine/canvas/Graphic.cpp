/*
 * Animates the colour through a getter and a setter. FadeTo writes only the alpha, so the other
 * channels can change meanwhile.
 */
#include "engine/canvas/Graphic.h"

namespace Engine {

Tween Graphic::FadeTo(float alpha, float seconds) {
    return Tweens::Value(
        *this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

Tween Graphic::TintTo(Color target, float seconds) {
    return Tweens::Value(
        *this, [this] { return color; }, [this](Color value) { color = value; }, target, seconds);
}

}  // namespace Engine
