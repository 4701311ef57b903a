/*
 * Returns the version text that the QUORVAL_VERSION macro holds at compile time.
 */
#include "engine/core/Version.h"

namespace Engine {

std::string_view Version() {
    return QUORVAL_VERSION;
}

}  // namespace Engine
