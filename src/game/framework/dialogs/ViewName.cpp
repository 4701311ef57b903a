/*
 * Turns a view's enumerator into its name through EnumName.
 */
#include "game/framework/dialogs/ViewName.h"

#include "engine/core/EnumName.h"

namespace QuorvalDI {

std::string_view ToString(ViewName view) {
    return Engine::EnumName(view);
}

}  // namespace QuorvalDI
