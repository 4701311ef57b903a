#pragma once

#include <optional>

#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

namespace Quorval {

/// What a projectile's networked object is created with. It travels as an array of these twelve values.
struct ShotSpawnData {
    /// With the critical roll and gear in it.
    int damage = 0;
    int damageBonus = 0;
    float damageMod = 1;
    float speed = 0;
    /// The tank that fired.
    int ownerViewId = 0;
    /// The way that it flies.
    Quat spreadRotation;
    /// Negative leaves it to the template.
    float lifeTime = -1;
    int exploseCount = 1;
    /// What a special projectile needs to know; null on the wire when empty.
    Net::Array abilityData;
    bool isCritical = false;
    int team = -1;
    /// The three figures of a `TankTypeDamageSetting`. Without them the shot is as strong at any distance.
    std::optional<Net::Array> damageModFromDistance;

    Net::Array Serialize() const;
    /// Nothing when any part is malformed.
    static std::optional<ShotSpawnData> Deserialize(const Net::Array& values);
};

}  // namespace Quorval
