/*
 * Keeps one capture point's marker current: after the camera has moved, each frame reads the
 * point, moves the ring towards its progress and places the marker. Init has to come first, as
 * nothing is updated without a point. ReadPoint sets the target, the holder and the fixed state
 * that UpdateRing and Place then use, so the order of the three matters. Progress is signed, with
 * our side below zero.
 */
#include "game/ui/battle/capture/PointIndicatorWidget.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/data/locale/ILocaleService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/capture/CaptureDisplay.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<PointIndicatorWidget> registered;
}  // namespace

void PointIndicatorWidget::Describe(Fields& fields) {
    fields.Required("colors", colors);
    fields.Required("colorBackImage", colorBackImage);
    fields.Required("pointNameText", pointNameText);
    fields.Required("actionText", actionText);
    fields.Required("arrowTransform", arrowTransform);
    fields.Required("arrowDown", arrowDown);
}

void PointIndicatorWidget::Init(Vec3 position, std::string pointName, Quorval::CapturePoint& capturePoint,
                                Object& fixPosition) {
    _worldPosition = position;
    pointNameText->Set(std::move(pointName));
    _capturePoint = capturePoint;
    _fixPosition = fixPosition;
    // Has to follow the assignment of _capturePoint, since SetState reads maxProgress from it.
    SetState(0, "", Holder::Nobody);
}

void PointIndicatorWidget::SetState(float progress, std::string action, Holder holder) {
    _targetProgress = progress;
    // Based on the gap still left to cover, and renewed every frame through ReadPoint.
    _speed = CatchUpSpeed(progress - _lastProgress, _capturePoint->maxProgress);
    actionText->Set(std::move(action));
    _team = holder;
    pointNameText->color = ColorOf(holder);
}

void PointIndicatorWidget::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!_capturePoint || !camera) return;
    ReadPoint();
    UpdateRing();
    Place(*camera);
}

void PointIndicatorWidget::ReadPoint() {
    const Quorval::CapturePoint& point = *_capturePoint;
    const int ours = Sides::Ours();
    const Holder holder = point.OwnerId() < 0 ? Holder::Nobody : point.OwnerId() == ours ? Holder::Us : Holder::Them;
    std::string action;
    // Occupied with no side in the lead means contested. The text stays empty when the enemy is
    // capturing or when we already hold the point.
    if (point.IsOccupied() && point.Side() < 0) {
        action = _localeService->GetString("ids_contested");
    } else if (point.IsOccupied() && point.Side() == ours && holder != Holder::Us) {
        action = _localeService->GetString("ids_capturing");
    }
    // The share is negated for side 1: 0.4 becomes -0.4 and counts as ours, while for side 0 it
    // stays 0.4 and counts as theirs.
    SetState(ours == 1 ? -CaptureShare(point) : CaptureShare(point), std::move(action), holder);
    SetOnScreen(LocalPlayer::StandsOn(point));
}

void PointIndicatorWidget::UpdateRing() {
    _lastProgress = MoveTowards(_lastProgress, _targetProgress, _speed * Clock::Delta());
    // The sign only picks the colour: -0.4 fills 0.4 of the ring. Once the point has a holder, the
    // holder's colour wins over the sign.
    colorBackImage->fillAmount = std::abs(_lastProgress);
    const Holder leading = _lastProgress > 0 ? Holder::Them : Holder::Us;
    colorBackImage->color = ColorOf(_team == Holder::Nobody ? leading : _team);
}

void PointIndicatorWidget::Place(const Camera& camera) {
    const ScreenMark mark = PinOnScreen(_worldPosition, camera);
    Self().SetLocalScale(Vec3{_fixOnScreen && _tutorialService->IsTutorialRun ? 1.5f : 1});
    PlaceOnScreen(Self(), _fixOnScreen ? Vec2{_fixPosition->Position()} : mark.point);
    // At most one arrow shows, and neither does while the marker is at its fixed place.
    arrowDown->SetActive(!_fixOnScreen && !mark.atEdge);
    arrowTransform->SetActive(!_fixOnScreen && mark.atEdge);
    arrowTransform->SetLocalEuler(ArrowRotation(_worldPosition, camera) + Vec3{0, 0, 180});
}

}  // namespace Quorval
