#pragma once

#include "game/framework/core/Injected.h"

namespace QuorvalDI {

/// Base of the scene behaviours that use services or notifications.
class DIBehaviour : public Injected<Behaviour> {};

}  // namespace QuorvalDI
