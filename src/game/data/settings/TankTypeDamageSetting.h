#pragma once

#include "game/data/types/TankTypes.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Fields;
}

namespace Quorval {

/// How the shots of one class of tank weaken with distance.
struct TankTypeDamageSetting {
    TankTypes tankType = TankTypes::MBT;
    float minDistance = 50;
    float maxDistance = 100;
    float minPercentDamage = 0.1f;

    void Describe(Fields& fields);
    /// 1 up to `minDistance`, falling evenly to `minPercentDamage` at `maxDistance`.
    float CalcDamageMod(float distance) const;
};

}  // namespace Quorval
