/*
 * Plants a pole on each child and tints the poles and their particles with one shared colour. An
 * owner change fades that colour and a blink flashes it, both through SetColor. They are kept from
 * fighting over it by _disableBlink, which bars new blinks during a fade, and by _blinkTimer,
 * which the fade zeroes to end a running one.
 */
#include "game/battle/capture/CapturePointAnimation.h"

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/utility/CustomLayers.h"

namespace Quorval {
namespace {

const Registered<CapturePointAnimation> registered;

constexpr LayerMask GroundLayers = CustomLayers::Mask(CustomLayers::Default, CustomLayers::Player, CustomLayers::Enemy,
                                                      CustomLayers::Obstacle, CustomLayers::DamageZone);

}  // namespace

void CapturePointAnimation::Describe(Fields& fields) {
    fields.Required("zonePolePrefab", zonePolePrefab);
}

void CapturePointAnimation::OnStart() {
    for (Object* place : Self().Children()) AddPole(*place);
    // Comes after the loop, because SetColor reaches only the renderers and particles already
    // collected.
    SetColor(gameSettings->PointCaptureSettings.neutralColor);
    _isGenerated = true;
}

void CapturePointAnimation::AddPole(Object& place) {
    Object& pole = Instantiate(zonePolePrefab, &place);
    // Starting two units up lets the ray find ground that lies a little above the place. Without a
    // hit within 50 units the pole stays where it was created.
    const Ray down{pole.Position() + Axis::Up * 2.f, -Axis::Up};
    if (const auto hit = Physics::Raycast(down, 50, GroundLayers, Triggers::Ignore)) pole.SetPosition(hit->point);
    _zonePoleRenderers.emplace_back(pole.Require<ModelRenderer>());
    for (ParticleSystem* particles : pole.GetAllBelow<ParticleSystem>())
        _zonePoleParticleSystems.emplace_back(particles);
}

void CapturePointAnimation::SetColor(Color color) {
    _color = color;
    for (const Ref<ModelRenderer>& renderer : _zonePoleRenderers) renderer->tint = color;
    for (const Ref<ParticleSystem>& particles : _zonePoleParticleSystems) particles->startColor = color;
}

void CapturePointAnimation::SetOwnerWithDelay(int ownerId) {
    // The latest owner is the one to show; an earlier fade would only fight it.
    fading.Stop();
    fading = Run(FadeToOwner(ownerId));
}

Routine CapturePointAnimation::FadeToOwner(int ownerId) {
    // The owner can change before the poles exist or the local slot is known. Without a slot, Ours
    // gives None and the player's own side would be shown in red.
    co_await Until([this] { return _isGenerated && Sides::Ours() >= 0; });
    const PointCaptureSettings& settings = gameSettings->PointCaptureSettings;
    const Color owned = ownerId == Sides::Ours() ? settings.blueColor : settings.redColor;
    co_await SetColorWithDelay(ownerId == Sides::None ? settings.neutralColor : owned);
}

Routine CapturePointAnimation::SetColorWithDelay(Color color) {
    // A blink cut short puts its own colour back on its next frame, and the fade starts from that.
    _disableBlink = true;
    _blinkTimer = 0;
    co_await NextFrame();
    const Color start = _color;
    const float length = gameSettings->PointCaptureSettings.colorChangeTimer;
    // The weight left / length falls from 1 to 0, so the mix moves from start to color. A length
    // of zero skips the loop, and the colour is set at once below.
    for (float left = length; left > 0;) {
        left -= Clock::Delta();
        SetColor(Lerp(color, start, Clamp01(left / length)));
        co_await NextFrame();
    }
    SetColor(color);
    // A fade stopped midway leaves this set, and the fade that replaces it clears it at its own
    // end.
    _disableBlink = false;
}

void CapturePointAnimation::BlinkAlpha() {
    if (!tracker.IsRunning() && !_disableBlink) tracker = Run(Blink());
}

Routine CapturePointAnimation::Blink() {
    const Color start = _color;
    const float length = gameSettings->PointCaptureSettings.colorBlinkTimer;
    _blinkTimer = length;
    while (_blinkTimer > 0) {
        _blinkTimer -= Clock::Delta();
        // The sine rises from 0 to 1 and falls back, so the flash peaks halfway: with length 1 and
        // 0.5 left it is sin(Pi / 2) = 1.
        SetColor(Lerp(start, Color{}, std::sin(Clamp01(1 - _blinkTimer / length) * Pi)));
        co_await NextFrame();
    }
    SetColor(start);
}

}  // namespace Quorval
