/*
 * SetTarget ties the widget to one tank and starts the routine that fills in its name and side.
 * From then on notifications refresh the bars and record whether the tank is outlined, while each
 * late update places the widget over the tank, fades it and offers the tank to the camera as an
 * aim target. The target reference governs its life: once that is empty, through death or because
 * the tank has gone, the next update destroys the widget.
 */
#include "game/ui/battle/hud/health/EnemyHealthWidget.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/data/settings/GameSettings.h"
#include "game/tanks/Match.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<EnemyHealthWidget> registered;
}

void EnemyHealthWidget::Describe(Fields& fields) {
    HealthWidget::Describe(fields);
    fields.Required("bodyCanvasGroup", bodyCanvasGroup);
    fields.Required("playerName", playerName);
    fields.Required("arrow", arrow);
    fields.Required("arrowTutorial", arrowTutorial);
    fields.Required("aimIndicatorCanvasGroup", aimIndicatorCanvasGroup);
    fields.Required("aimAnimation", aimAnimation);
    fields.Required("ourHealthBarTexture", ourHealthBarTexture);
    fields.Optional("height", height);
    fields.Optional("arrowDelta", arrowDelta);
    fields.Optional("arrowPeriod", arrowPeriod);
    fields.Optional("showSpeed", showSpeed);
    fields.Optional("hideSpeed", hideSpeed);
}

void EnemyHealthWidget::onAppInitialized() {
    HealthWidget::onAppInitialized();
    bodyCanvasGroup->alpha = 0;
    arrowTutorial->SetActive(_tutorialService->IsFirstTutorialBattle());
    subscribe(NotificationType::HealthPointsChange, &EnemyHealthWidget::OnHealthPointsChange);
    // Armour lives in the owner's record.
    subscribe(NotificationType::PlayerGameInfoUpdate, [this] { ShowHealth(); });
    // These notices can concern another tank, so the flag changes just for the widget's own.
    subscribe(NotificationType::ObjectOutlined, [this](Object* tank) {
        if (_targetTransform == tank) _enableIndicator = true;
    });
    subscribe(NotificationType::ObjectOutlinedAbort, [this](Object* tank) {
        if (_targetTransform == tank) _enableIndicator = false;
    });
}

void EnemyHealthWidget::SetTarget(Object& tank) {
    // Tells a target that has gone from one not yet set; without it OnUpdate would destroy a
    // widget that is still waiting for its tank.
    _inited = true;
    _targetTransform = tank;
    _baseTankAnimation = tank.Require<BaseTankAnimation>();
    _baseDamageHandler = tank.Require<TankDamageHandler>();
    _baseDamageHandler->enemyHealthWidget = this;
    ShowHealth();
    // Started after the target is set, since the routine stops looking for a name when there is
    // none.
    Run(ShowName());
}

void EnemyHealthWidget::OnHealthPointsChange(BaseDamageHandler* handler) {
    if (!handler || handler != _baseDamageHandler.Get()) return;
    // Dropping the target makes the next update destroy the widget. The damage handler is kept, so
    // ShowHealth can still draw the final values.
    if (handler->HitPoints() <= 0) _targetTransform = nullptr;
    ShowHealth();
}

void EnemyHealthWidget::ShowHealth() {
    if (!_baseDamageHandler) return;
    SetHitPointValue({_baseDamageHandler->HitPoints(), _baseDamageHandler->startHitPoints});
    SetArmorPointValue({_baseDamageHandler->ArmorPoints(), _baseDamageHandler->MaxArmorPoints()});
}

// The target must not be empty; callers test it first.
int EnemyHealthWidget::Team() const {
    return _targetTransform->Require<PathTankController>().team;
}

// The owner's record and our own team may both be unknown when the tank is set, so each is polled
// once a frame. A friend then gets the player colour and its own bar picture, while an enemy keeps
// the look the widget was made with.
Routine EnemyHealthWidget::ShowName() {
    while (_targetTransform) {
        const int id = _targetTransform->Require<PathTankController>().playerGameInfoId;
        if (const PlayerGameInfoPtr info = LocalPlayer::FindGameInfo(id)) {
            playerName->SetLiteral(info->name);
            break;
        }
        co_await NextFrame();
    }
    while (Match::OurTeam() < 0) co_await NextFrame();
    // The tank may have gone during either wait, so the target is tested again before Team follows
    // it.
    if (!_targetTransform || !LocalPlayer::IsFriend(Team())) co_return;
    playerName->color = arrow->color = progressBar->foregroundImage->color = gameSettings->HUDPlayerColor;
    progressBar->foregroundImage->SetPicture(ourHealthBarTexture);
}

void EnemyHealthWidget::OnUpdate() {
    if (_inited && !_targetTransform) return Self().Destroy();
    // At 4 radians a second a full swing takes about 1.57 seconds, reaching arrowDelta to either
    // side of 0.
    arrow->Self().SetLocalPosition({0, std::sin(Clock::Time() * arrowPeriod) * arrowDelta, 0});
}

void EnemyHealthWidget::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!_targetTransform || !camera) return;
    // Runs before the fade below, so it sees the alpha of the frame before. A widget that has just
    // begun to show attracts the aim from the next frame, and one that is fading out goes on until
    // its alpha is 0.
    const bool attracting = AttractAim();
    const Vec3 point = camera->WorldToScreen(_targetTransform->Position() + Axis::Up * height);
    // The projected depth is positive in front of the camera.
    const bool inFront = point.z > 0;
    // Behind the camera it would be drawn mirrored, so it waits off the screen.
    PlaceOnScreen(Self(), inFront ? Vec2{point} : Vec2{-1000});
    UpdateAimIndicator(attracting, *camera);

    const bool shown = inFront && _enableIndicator && _baseTankAnimation->IsVisible();
    float& alpha = bodyCanvasGroup->alpha;
    // At speed 1 a full fade takes one second. A fade cut short turns back from the alpha it has
    // reached.
    alpha = MoveTowards(alpha, shown ? 1 : 0, (shown ? showSpeed : hideSpeed) * Clock::Delta());
    dispatch(shown ? NotificationType::ShowEnemyHealthWidget : NotificationType::HideEnemyHealthWidget,
             _targetTransform);
}

bool EnemyHealthWidget::AttractAim() {
    Brask_MainCamera* camera = Brask_MainCamera::Find();
    // Friends never attract the aim, nor does a widget that can't be seen.
    if (!camera || bodyCanvasGroup->alpha <= 0 || LocalPlayer::IsFriend(Team())) return false;
    const Vec3 aimPoint = _targetTransform->Position() + _baseTankAnimation->centerPosition;
    return camera->AttractToTarget(aimPoint, *_targetTransform);
}

void EnemyHealthWidget::UpdateAimIndicator(bool attracting, const Camera& camera) {
    // Played on the frame the attraction begins; playing it on every frame would keep starting it
    // over.
    if (attracting && !_wasAttracting) aimAnimation->Play();
    _wasAttracting = attracting;
    float& alpha = aimIndicatorCanvasGroup->alpha;
    // Two a second, so the indicator fades fully in half a second.
    alpha = MoveTowards(alpha, attracting ? 1 : 0, 2 * Clock::Delta());
    // Placing is skipped just when nothing can be seen, so the indicator still follows the tank
    // while it fades out.
    if (alpha <= 0) return;

    Object& indicator = aimIndicatorCanvasGroup->Self();
    PlaceOnScreen(indicator, camera.WorldToScreen(_targetTransform->Position() + Axis::Up));
    if (const Brask_MainCamera* rig = Brask_MainCamera::Find()) indicator.SetLocalScale(Vec3{rig->Magnification()});
}

}  // namespace Quorval
