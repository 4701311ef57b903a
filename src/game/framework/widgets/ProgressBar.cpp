/*
 * Moves a shown value towards a target and draws both as image fills. SetValue stores the target,
 * OnUpdate closes the gap frame by frame, and Draw alone touches the images.
 */
#include "game/framework/widgets/ProgressBar.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {
const Registered<ProgressBar> registered;
}

void ProgressBar::Describe(Fields& fields) {
    fields.Optional("progressBarStyle", progressBarStyle);
    fields.Optional("instantFullFill", instantFullFill);
    fields.Required("foregroundImage", foregroundImage);
    fields.Optional("tempLineImage", tempLineImage);
    fields.Optional("speed", speed);
    fields.Optional("tempLineDelay", tempLineDelay);
}

void ProgressBar::SetValue(float value) {
    // NaN becomes 0 first, because its comparisons are all false and a clamp could let it through.
    _targetValue = std::isnan(value) ? 0 : Clamp(value, -1, 1);
    const bool fillsUp = instantFullFill && _value == 0 && std::abs(_targetValue) >= 1;
    if (fillsUp || !Self().IsActiveInTree()) return SetInstantValue();
    _currentTempLineDelay = tempLineDelay;
}

void ProgressBar::SetInstantValue() {
    _value = _targetValue;
    Draw(_value);
}

void ProgressBar::OnUpdate() {
    // On a fall from 0.8 to 0.3 the foreground shows 0.3 at once; by default the trailing image
    // waits 1 second, then takes 0.5 / 0.5 = 1 second to follow.
    const bool trails = _targetValue < _value && progressBarStyle == ProgressBarStyles::SmoothUp;
    if (trails && _currentTempLineDelay > 0) {
        _currentTempLineDelay -= Clock::Delta();
    } else {
        _value = MoveTowards(_value, _targetValue, speed * Clock::Delta());
    }
    Draw(trails ? _targetValue : _value);
}

void ProgressBar::Draw(float foreground) {
    foregroundImage->fillAmount = std::abs(foreground);
    if (tempLineImage) tempLineImage->fillAmount = std::abs(_value);
}

}  // namespace QuorvalDI
