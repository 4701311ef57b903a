/*
 * Keeps a value within a range and shows it by the handle's anchors and an optional fill. Both
 * player input and code go through SetValue(), but only OnDrag() raises `changed`.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Slider> sliderType;

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("value", value);
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Optional("step", step);
    fields.Optional("fill", fill);
    fields.Required("handle", handle);
}

void Slider::SetValue(float wanted) {
    // Steps count from `min`, and clamping comes last: from 0 to 10 in steps of 4, a wish of 10
    // rounds to 12 and ends at 10.
    value = Clamp(step > 0 ? min + std::round((wanted - min) / step) * step : wanted, min, max);
    const float share = InverseLerp(min, max, value);
    if (fill) fill->fillAmount = share;
    handle->SetAnchors({{share, 0.5f}, {share, 0.5f}});
}

void Slider::OnCreate() {
    Control::OnCreate();
    SetValue(value);
}

void Slider::OnPointerDown(const Finger& finger) {
    Control::OnPointerDown(finger);
    // A press counts as a drag, so the handle jumps to the finger at once.
    OnDrag(finger);
}

void Slider::OnDrag(const Finger& finger) {
    if (!IsInteractable()) return;
    const Rect travel = Widget::Of(*handle->Self().Parent()).ScreenRect();
    const float before = value;
    SetValue(Lerp(min, max, InverseLerp(travel.min.x, travel.max.x, finger.position.x)));
    if (value != before) changed.Emit(value);
}

}  // namespace Engine
