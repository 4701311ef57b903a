/*
 * Passes a click on as `clicked`, unless the button or an enabled group above it is not
 * interactable.
 */
#include "engine/canvas/controls/Button.h"

#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Button> buttonType;

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("key", key);
}

void Button::OnClick(const Finger&) {
    if (IsInteractable()) clicked.Emit();
}

}  // namespace Engine
