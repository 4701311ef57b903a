/*
 * Moves a shown value towards its target frame by frame and draws its size as the image's fill.
 * Follow picks a colour from the sign of the point's progress, SetTargetValue stores the target
 * and a speed to match, and OnUpdate does the moving and calls the hooks.
 */
#include "game/ui/battle/capture/BasePointCapture.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"

namespace Quorval {

namespace {
const Registered<PointCaptureElement> registered;
}

void BasePointCapture::Describe(Fields& fields) {
    fields.Required("Image", Image);
    fields.Optional("ScaleDelta", ScaleDelta);
    fields.Optional("ScaleTime", ScaleTime);
}

void BasePointCapture::SetTargetValue(float target, int maxProgress) {
    _speed = CatchUpSpeed(target - _value, maxProgress);
    _targetValue = target;
}

void BasePointCapture::SetTargetValue(float target, Color color, int maxProgress) {
    SetTargetValue(target, maxProgress);
    // The hook runs before the colour is replaced, so an override still sees the old one.
    if (color != Image->color) OnChangeProgressSide();
    Image->color = color;
}

void BasePointCapture::Follow(const CapturePoint& point, float target, Color ourColor, Color enemyColor) {
    if (Sides::Ours() < 0) return;
    // At zero neither side leads, so the colour stays as it was.
    if (point.Progress() == 0) return SetTargetValue(target, point.maxProgress);
    const int leadingSide = point.Progress() < 0 ? 0 : 1;
    SetTargetValue(target, leadingSide == Sides::Ours() ? ourColor : enemyColor, point.maxProgress);
}

void BasePointCapture::OnUpdate() {
    const float last = std::exchange(_value, MoveTowards(_value, _targetValue, _speed * Clock::Delta()));
    if (_value == last) return;
    Image->fillAmount = std::abs(_value);
    const bool wasFull = std::abs(last) >= 1;
    const bool isFull = std::abs(_value) >= 1;
    // Zero is tested first, so a single step from 0 to 1 counts as leaving zero, not as filling.
    if (last * _value <= 0) {
        OnResetProgress();
    } else if (isFull && !wasFull) {
        OnFillProgress();
    } else if (wasFull && !isFull) {
        OnStartResetProgress();
    }
}

}  // namespace Quorval
