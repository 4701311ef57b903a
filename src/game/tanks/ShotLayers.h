#pragma once

#include "engine/physics/CollisionRules.h"
#include "game/framework/utility/CustomLayers.h"

namespace Quorval {

/// What stops a shot or an aiming ray.
inline constexpr LayerMask ShotLayers = CustomLayers::Mask(
    CustomLayers::Default, CustomLayers::Player, CustomLayers::Enemy, CustomLayers::Obstacle, CustomLayers::DamageZone);
/// What cannot be seen through: the same, and smoke.
inline constexpr LayerMask SightLayers = ShotLayers | CustomLayers::Mask(CustomLayers::LoSBlock);

}  // namespace Quorval
