#pragma once

#include "game/framework/core/Injected.h"
#include "game/framework/network/NetBehaviour.h"

namespace QuorvalDI {

/// Base of the behaviours of a networked object that use services or notifications.
class DINetBehaviour : public Injected<NetBehaviour> {};

}  // namespace QuorvalDI
