#include "game/ui/battle/capture/PointIndicatorWidget.h"

#include "engine/core/Clock.h"
#include "engine/input/Screen.h"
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

/// The share of the screen's height between two markers at the edge that would otherwise cover each other.
constexpr float StackSpacing = 0.075f;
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
    SetState(0, "", Holder::Nobody);
}

void PointIndicatorWidget::SetState(float progress, std::string action, Holder holder) {
    _targetProgress = progress;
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
    if (point.IsOccupied() && point.Side() < 0) {
        action = _localeService->GetString("ids_contested");
    } else if (point.IsOccupied() && point.Side() == ours && holder != Holder::Us) {
        action = _localeService->GetString("ids_capturing");
    }
    SetState(ours == 1 ? -CaptureShare(point) : CaptureShare(point), std::move(action), holder);
    SetOnScreen(LocalPlayer::StandsOn(point));
}

void PointIndicatorWidget::UpdateRing() {
    _lastProgress = MoveTowards(_lastProgress, _targetProgress, _speed * Clock::Delta());
    colorBackImage->fillAmount = std::abs(_lastProgress);
    const Holder leading = _lastProgress > 0 ? Holder::Them : Holder::Us;
    colorBackImage->color = ColorOf(_team == Holder::Nobody ? leading : _team);
}

void PointIndicatorWidget::Place(const Camera& camera) {
    const ScreenMark mark = PinOnScreen(_worldPosition, camera);
    Self().SetLocalScale(Vec3{_fixOnScreen && _tutorialService->IsTutorialRun ? 1.5f : 1});
    PlaceOnScreen(Self(), _fixOnScreen  ? Vec2{_fixPosition->Position()}
                          : mark.atEdge ? StepAside(mark.point, camera)
                                        : mark.point);
    arrowDown->SetActive(!_fixOnScreen && !mark.atEdge);
    arrowTransform->SetActive(!_fixOnScreen && mark.atEdge);
    arrowTransform->SetLocalEuler(ArrowRotation(_worldPosition, camera) + Vec3{0, 0, 180});
}

/// Points that lie the same way would share a place at the edge, so each marker keeps a step beyond every earlier one
/// that is there, along the edge and towards its middle: along the top or bottom from a corner, where the controls
/// stand at the sides.
Vec2 PointIndicatorWidget::StepAside(Vec2 point, const Camera& camera) const {
    const Object* layer = Self().Parent();
    if (!layer) return point;
    const Vec2 size = Screen::Size();
    const float spacing = StackSpacing * size.y;
    const bool atTopOrBottom = std::min(point.y, size.y - point.y) <= MarkerEdgeShare * size.y + 1;
    const int along = atTopOrBottom ? 0 : 1;
    const float towardsMiddle = point[along] > size[along] / 2 ? -1.f : 1.f;
    for (const Object* sibling : layer->Children()) {
        if (sibling == &Self()) break;
        const auto* other = sibling->Get<PointIndicatorWidget>();
        if (!other || other->_fixOnScreen || !sibling->IsActive()) continue;
        if (!PinOnScreen(other->_worldPosition, camera).atEdge) continue;
        const Vec2 placed{sibling->Position()};
        if (std::abs(placed[1 - along] - point[1 - along]) >= spacing) continue;
        const float beyond = placed[along] + towardsMiddle * spacing;
        if ((point[along] - beyond) * towardsMiddle < 0 && std::abs(placed[along] - point[along]) < spacing) {
            point[along] = beyond;
        }
    }
    return point;
}

}  // namespace Quorval
