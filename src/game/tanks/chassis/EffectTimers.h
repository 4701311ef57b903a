#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/data/types/EffectTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A stun or a burn that is running on a tank.
struct EffectTimer {
    EffectTypes type;
    /// Seconds left.
    float timer = 0;
    /// For each tick.
    int damage = 0;
    /// The view id of the tank that caused it.
    int owner = 0;
    int idEffect = 0;
};

/// A tank's timed states of one kind, each shown by an effect that follows the tank. There is one to an effect type.
class EffectTimers {
public:
    /// Replaces the one of the same type.
    void Start(EffectTimer entry, const Object& tank);
    /// Counts them down, and gives those that tick: once a second, the first time after half of one.
    std::vector<EffectTimer> Advance(float seconds);
    void StopAll();

private:
    std::vector<EffectTimer> entries;
};

}  // namespace Quorval
