#pragma once

#include <algorithm>
#include <vector>

#include "game/tanks/damage/BaseDamageHandler.h"
#include "game/tanks/damage/BaseDamageZone.h"

namespace Quorval {

/// The objects that a projectile has hurt, so that one with many zones is hurt only once.
class HitList {
public:
    /// True the first time that a zone of its handler is offered.
    bool Add(const BaseDamageZone* zone) {
        const Ref<BaseDamageHandler> handler = zone ? zone->Handler() : nullptr;
        if (!handler || std::ranges::count(handlers, handler) > 0) return false;
        handlers.push_back(handler);
        return true;
    }

private:
    std::vector<Ref<BaseDamageHandler>> handlers;
};

}  // namespace Quorval
