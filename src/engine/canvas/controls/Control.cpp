/*
 * Decides whether a control may be operated and how its drawing state shows that. Prepare alters
 * the painter's state from the hover and press fields that the pointer handlers keep.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

constexpr Color disabledTint{0.62f, 0.66f, 0.72f, 1};
constexpr Color pressedTint{0.84f, 0.84f, 0.84f, 1};
constexpr float pressedDrop = 2;
constexpr float hoverGlow = 0.15f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", interactable);
    fields.Optional("feedback", feedback);
}

bool Control::IsInteractable() const {
    bool allowed = interactable;
    // Starts at the control's own object, so a group beside it counts as well.
    for (const Object* above = &Self(); above; above = above->Parent()) {
        ForEachEnabled<Group>(*above, [&](const Group& group) { allowed &= group.interactable; });
    }
    return allowed;
}

void Control::Prepare(Painter& painter, const Rect& rect) {
    Painter::State& state = painter.state;
    // The extra unit forgives rounding: 1919.5 on a screen of 1920 still counts as covering it.
    const bool isBackdrop = glm::all(glm::greaterThan(rect.Size() + 1.0f, Screen::Size()));
    if (!feedback || isBackdrop) return;
    // Only its own flag turns it grey; a group that forbids it merely withholds the pressed and
    // hover looks.
    if (!interactable) {
        state.grey = true;
        state.tint = state.tint * disabledTint;
    } else if (IsPressed() && Sinks() && IsInteractable()) {
        state.tint = state.tint * pressedTint;
        state.transform.origin.y -= pressedDrop;
    } else if (hovered && IsInteractable()) {
        state.glow = hoverGlow;
    }
}

void Control::OnDisable() {
    // Forgotten here so that it does not come back still pressed or lit.
    hovered = false;
    presses = 0;
}

}  // namespace Engine
