/*
 * Follows one tank through its animation component, keeping a marker at the screen point worked
 * out for it and turning the arrow towards it. The marker fades in while the tank is out of view
 * but visible, fades out otherwise, and is destroyed once the tank has gone.
 */
#include "game/ui/battle/hud/health/EnemyMarker.h"

#include "engine/canvas/Image.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/data/settings/GameSettings.h"
#include "game/tanks/Match.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<EnemyMarker> registered;
}

void EnemyMarker::Describe(Fields& fields) {
    fields.Required("bodyCanvasGroup", bodyCanvasGroup);
    fields.Optional("showSpeed", showSpeed);
    fields.Optional("hideSpeed", hideSpeed);
}

void EnemyMarker::SetTarget(Object& tank) {
    _inited = true;
    _baseTankAnimation = tank.Require<BaseTankAnimation>();
    Run(TakeSideColor());
}

// Waits until our team is known, as a negative number means it is not. The tank may go meanwhile,
// so the reference is tested afterwards; an enemy's marker keeps the colour it has.
Routine EnemyMarker::TakeSideColor() {
    while (Match::OurTeam() < 0) co_await NextFrame();
    if (_baseTankAnimation && LocalPlayer::IsFriend(_baseTankAnimation->Self().Require<PathTankController>().team)) {
        Self().GetBelow<Image>()->color = gameSettings->HUDPlayerColor;
    }
}

void EnemyMarker::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    // Before SetTarget the tank reference is empty too, and without this test the marker would be
    // destroyed as if its tank had gone.
    if (!_inited || !camera) return;
    if (!_baseTankAnimation) return Self().Destroy();

    const Vec3 position = _baseTankAnimation->Self().Position();
    const ScreenMark mark = MarkOnScreen(position, *camera);
    PlaceOnScreen(Self(), mark.point);
    bodyCanvasGroup->Self().SetLocalEuler(ArrowRotation(position, *camera));

    // Place and rotation are kept up even while the marker is hidden, so it fades in where it
    // belongs.
    const bool shown = !mark.inView && _baseTankAnimation->IsVisible();
    float& alpha = bodyCanvasGroup->alpha;
    alpha = MoveTowards(alpha, shown ? 1 : 0, (shown ? showSpeed : hideSpeed) * Clock::Delta());
}

}  // namespace Quorval
