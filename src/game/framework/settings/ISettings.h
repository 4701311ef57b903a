#pragma once

#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// Marks the classes that the `Settings` holder offers for injection.
struct ISettings {};

}  // namespace QuorvalDI
