#pragma once

#include "game/data/types/TankTypes.h"
#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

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

    /// The three figures, as a shot carries them in its spawn data.
    Net::Array Serialize() const;
    /// From that form. With absent or malformed data a shot keeps its full damage.
    static float CalcDamageMod(const Net::Value& objects, float distance);
};

}  // namespace Quorval
