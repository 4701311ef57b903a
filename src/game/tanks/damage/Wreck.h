#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Hides a tank and leaves its charred likeness for a few seconds: the hull sinks, and the turret is thrown clear.
/// The remains share nothing with the tank, so this may be called while that is being destroyed.
void LeaveWreck(Object& tank, const Object& turret);

}  // namespace Quorval
