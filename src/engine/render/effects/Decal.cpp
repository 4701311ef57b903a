/*
 * Draws a picture on the ground under its object, fading it out over the end of its life.
 * `OnEnable` starts the clock from which `Submit` works out the opacity.
 */
#include "engine/render/effects/Decal.h"

#include "engine/core/Clock.h"
#include "engine/render/effects/GroundPatch.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<Decal> registered;
constexpr float FadingShare = 0.3f;

}  // namespace

void Decal::Describe(Fields& fields) {
    fields.Required("picture", picture);
    fields.Optional("size", size);
    fields.Optional("color", color);
    fields.Optional("blend", blend);
    fields.Optional("life", life);
}

void Decal::OnEnable() {
    Drawable::OnEnable();
    _enabledAt = Clock::Time();
}

void Decal::Submit(DrawQueue& queue) {
    // Full until the last 0.3 of the life: with a life of 10, 8.5 seconds give 0.15 / 0.3 = 0.5. A
    // life of 0 skips the division.
    const float left = life > 0 ? Clamp01((1 - (Clock::Time() - _enabledAt) / life) / FadingShare) : 1;
    if (left <= 0) return;
    // Level, however the effect that carries it is turned.
    const Mat4 pose = Compose(Self().Position(), FromEuler(0, Self().Euler().y, 0), Self().WorldScale());
    AddGroundPatch(
        queue, {.material = {picture, blend, true}, .tint = color.WithAlpha(color.a * left).ToVec4(), .unlit = true},
        pose, size);
}

}  // namespace Engine
