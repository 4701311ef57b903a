/*
 * Holds an on/off state and activates one of two optional objects to match it, at creation and at
 * each change.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Toggle> toggleType;

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("on", on);
    fields.Optional("whenOn", whenOn);
    fields.Optional("whenOff", whenOff);
}

void Toggle::SetOn(bool value) {
    on = value;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    SetOn(on);
}

void Toggle::OnClick(const Finger&) {
    if (!IsInteractable()) return;
    SetOn(!on);
    // Raised after the objects have switched, so listeners find the new state in place.
    changed.Emit(on);
}

}  // namespace Engine
