/*
 * Turns a shot's figures into an array for the network and back, refusing on the way in an array
 * whose values could not describe a shot.
 */
#include "game/tanks/shots/ShotSpawnData.h"

namespace Quorval {
namespace {

constexpr float FastestShot = 10'000;

}  // namespace

Net::Array ShotSpawnData::Serialize() const {
    // Values are told apart only by their place here, so the order must stay the same as in the
    // `Unpack` call in `Deserialize`.
    return Net::Pack(damage, damageBonus, damageMod, speed, ownerViewId, spreadRotation, lifeTime, exploseCount,
                     abilityData.empty() ? Net::Value() : Net::Value(abilityData), isCritical, team,
                     damageModFromDistance);
}

std::optional<ShotSpawnData> ShotSpawnData::Deserialize(const Net::Array& values) {
    ShotSpawnData shot;
    std::optional<Net::Array> abilityData;
    const bool fits =
        Net::IsFinite(values) && Net::Unpack(values, shot.damage, shot.damageBonus, shot.damageMod, shot.speed,
                                             shot.ownerViewId, shot.spreadRotation, shot.lifeTime, shot.exploseCount,
                                             abilityData, shot.isCritical, shot.team, shot.damageModFromDistance);
    // Only a unit quaternion is a pure rotation. The slack allows for rounding: a length of 1.005
    // passes, 1.02 does not.
    const bool isRotation = std::abs(glm::length(shot.spreadRotation) - 1) < 0.01f;
    if (!fits || !isRotation || shot.speed < 0 || shot.speed > FastestShot) return std::nullopt;
    shot.abilityData = abilityData.value_or(Net::Array{});
    return shot;
}

}  // namespace Quorval
