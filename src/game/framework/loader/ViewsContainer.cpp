/*
 * Binds the canvas group and its two layers, each required, and adds no behaviour of its own.
 */
#include "game/framework/loader/ViewsContainer.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {
const Registered<ViewsContainer> registered;
}

void ViewsContainer::Describe(Fields& fields) {
    fields.Required("group", group);
    fields.Required("BottomLayer", BottomLayer);
    fields.Required("TopLayer", TopLayer);
}

}  // namespace QuorvalDI
