/*
 * Sets a bar's fill at once or drives it with a linear tween; both ways go through SetValue, which
 * stops a running tween first.
 */
#include "game/ui/shared/ResultProgressItem.h"

#include "engine/scene/Fields.h"

namespace Quorval {
namespace {

const Registered<ResultProgressItem> registered;

}  // namespace

void ResultProgressItem::Describe(Fields& fields) {
    fields.Required("ProgressBar", ProgressBar);
    fields.Optional("Duration", Duration);
}

void ResultProgressItem::SetValue(float value) {
    // A tween left running would overwrite the new fill on its next step.
    _animation.Kill();
    ProgressBar->fillAmount = Clamp01(value);
}

void ResultProgressItem::SetAndAnimateValue(float start, float end) {
    startValue = Clamp01(start);
    endValue = Clamp01(end);
    // Shows the start at once and kills the previous tween before its handle is replaced.
    SetValue(startValue);
    _animation = Tweens::Progress(*this, Duration, [this](float t) {
                     ProgressBar->fillAmount = Lerp(startValue, endValue, t);
                 }).With(Ease::Linear);
}

}  // namespace Quorval
