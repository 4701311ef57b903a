/*
 * Passes a group's fade and greyness down through the painter's state, which the widgets below
 * inherit.
 */
#include "engine/canvas/Group.h"

#include "engine/canvas/paint/Painter.h"
#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Group> groupType;

void Group::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocks", blocks);
    fields.Optional("grey", grey);
}

Tween Group::FadeTo(float target, float seconds) {
    return Tweens::Value(
        *this, [this] { return alpha; }, [this](float value) { alpha = value; }, target, seconds);
}

void Group::Prepare(Painter& painter, const Rect&) {
    // Multiplying makes nested groups compound: 0.5 within 0.5 shows at 0.25. Grey can only be
    // switched on here, so an inner group cannot undo an outer one's.
    painter.state.tint.a *= Clamp01(alpha);
    painter.state.grey |= grey;
}

}  // namespace Engine
