/*
 * Reads the settings that layouts share and collects the children they are to place. Inactive,
 * dying and floating children are left out, and the rest keep their order in the scene.
 */
#include "engine/canvas/layout/Layout.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Layout::Describe(Fields& fields) {
    fields.Optional("padding", padding);
    fields.Optional("align", align);
}

std::vector<Widget*> Layout::Items() const {
    std::vector<Widget*> items;
    for (Object* child : Self().Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed()) continue;
        if (Widget& widget = Widget::Of(*child); !widget.floating) items.push_back(&widget);
    }
    return items;
}

}  // namespace Engine
