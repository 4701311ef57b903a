#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Where tanks start. Each child is the group of one spawn slot, and each child of a group is a point.
class SpawnPoints : public Behaviour {
public:
    static constexpr int AnyPoint = -1;

    /// Both numbers wrap round.
    Object& GetPoint(int team, int index = AnyPoint) const;
};

}  // namespace Quorval
