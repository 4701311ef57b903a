/*
 * Turns battle events into short-lived overlays on the sight and the screen. A hit restarts a
 * countdown, and OnUpdate runs it down each frame and derives the alpha from what is left. The
 * arrows toward an attacker work apart from that: each is a routine with its own copy and
 * lifetime. The followed tank may be null on any frame, which lets the tint and the stun overlay
 * fade out.
 */
#include "game/ui/battle/hud/CombatFeedback.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/zone/BattleZone.h"
#include "game/framework/utility/MathExt.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

namespace {

const Registered<CombatFeedback> registered;

constexpr Color OnTarget{1, 0, 0, 0.8f};
constexpr Color OffTarget{1, 1, 1, 0.8f};

/// The overlays take half a second to come or go.
void Fade(float& alpha, float target) {
    alpha = MoveTowards(alpha, target, 2 * Clock::Delta());
}

}  // namespace

void CombatFeedback::Describe(Fields& fields) {
    fields.Required("crosshairCamera", crosshairCamera);
    fields.Required("damageBackImage", damageBackImage);
    fields.Required("getDamageIndicatorCanvasGroup", getDamageIndicatorCanvasGroup);
    fields.Required("hitToEnemyIndicatorCanvasGroup", hitToEnemyIndicatorCanvasGroup);
    fields.Required("zoomHiderCanvasGroup", zoomHiderCanvasGroup);
    fields.Required("stunCanvasGroup", _stunCanvasGroup);
    fields.Optional("getDamageIndicatorTime", getDamageIndicatorTime);
    fields.Optional("hitIndicatorTime", hitIndicatorTime);
}

void CombatFeedback::onAppInitialized() {
    subscribe(NotificationType::ObjectOutlined, &CombatFeedback::OnObjectOutlined);
    subscribe(NotificationType::ObjectOutlinedAbort, &CombatFeedback::OnObjectOutlinedAbort);
}

void CombatFeedback::OnObjectOutlined(Object* tank) {
    _outlinedObject = tank;
    crosshairCamera->color = tank ? OnTarget : OffTarget;
}

void CombatFeedback::OnObjectOutlinedAbort(Object* tank) {
    // The abort for one tank may come after another is outlined: with B outlined, an abort for A
    // must leave the sight red.
    if (!_outlinedObject || _outlinedObject == tank) crosshairCamera->color = OffTarget;
}

void CombatFeedback::OnUpdate() {
    const Object* tank = LocalPlayer::FollowedTank();
    UpdateDamageTint(tank);
    UpdateStunOverlay(tank);
    UpdateHitIndicator();
    // Without a tank the camera zooms back out, and the sight must go with that.
    const Brask_MainCamera* camera = Brask_MainCamera::Find();
    zoomHiderCanvasGroup->alpha = camera ? camera->ZoomProgress() : 0;
}

void CombatFeedback::UpdateDamageTint(const Object* tank) {
    // With 3 seconds the tint is full after 0.5, starts to fade when the countdown ends and is
    // gone at about 3.5.
    _getDamageIndicatorTime = tank ? std::max(_getDamageIndicatorTime - Clock::Delta(), 0.f) : 0;
    Fade(damageBackImage->color.a, _getDamageIndicatorTime > 0 ? 1 : 0);
}

void CombatFeedback::UpdateStunOverlay(const Object* tank) {
    const float stunSeconds = tank ? tank->Require<PathTankController>().BlockController() : 0;
    if (stunSeconds > 0) {
        Fade(_stunKf, 1);
        // The pulse swings between 0 and _stunKf, so the ramp softens its first half second.
        _stunCanvasGroup->alpha = _stunKf * (std::sin(3 * stunSeconds) + 1) / 2;
    } else {
        // The overlay fades from wherever the pulse left it, while the ramp starts over for the
        // next stun.
        _stunKf = 0;
        Fade(_stunCanvasGroup->alpha, 0);
    }
}

void CombatFeedback::UpdateHitIndicator() {
    _hitIndicatorTime = std::max(_hitIndicatorTime - Clock::Delta(), 0.f);
    // Half a sine wave: of 0.7 seconds, 0.35 left gives 1 and 0 left gives 0. The root keeps the
    // marker bright for longer, and the clamp keeps a sine rounded below zero near Pi from making
    // it NaN.
    hitToEnemyIndicatorCanvasGroup->alpha = std::sqrt(Clamp01(std::sin(Pi * _hitIndicatorTime / hitIndicatorTime)));
}

void CombatFeedback::ShowDamageFrom(Object& source) {
    _getDamageIndicatorTime = getDamageIndicatorTime;
    const Ref<BattleZone> zone = _gameService->GetBattleZone();
    if (Camera::Main() && !(zone && &zone->Self() == &source)) Run(PointAt(source));
}

Routine CombatFeedback::PointAt(Ref<Object> source) {
    const Ref<Object> arrow = Clone(getDamageIndicatorCanvasGroup->Self(), &crosshairCamera->Self());
    arrow->SetActive(true);
    // Taken once, so the arrow keeps to where the shot came from even if the source moves on; only
    // the camera's turning rotates it.
    const float bearing = MathExt::CalculateHorizontalAngle(Camera::Main()->Self().Position(), source->Position());
    // With 3 seconds the arrow is opaque for 2 and fades over the last; with 1 second it fades
    // over the last half.
    const float fadeSeconds = std::min(1.f, getDamageIndicatorTime / 2);
    for (float left = getDamageIndicatorTime; left > 0 && source && Camera::Main(); left -= Clock::Delta()) {
        arrow->SetLocalEuler(ArrowRotation(bearing, *Camera::Main()));
        arrow->Require<Group>().alpha = Clamp01(left / fadeSeconds);
        co_await NextFrame();
    }
    arrow->Destroy();
}

}  // namespace Quorval
