#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

/// The layers that the game draws and collides by.
namespace QuorvalDI::CustomLayers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int Obstacle = 10;
inline constexpr int BrokenObstacle = 11;
inline constexpr int TriggerZone = 12;
inline constexpr int MiniMap = 13;
inline constexpr int LoSBlock = 14;
inline constexpr int DamageZone = 15;
inline constexpr int TankMovingBlock = 16;
inline constexpr int DeathZone = 17;

/// The mask that holds these layers.
constexpr std::uint32_t Mask(std::same_as<int> auto... layers) {
    return ((1u << layers) | ... | 0u);
}

/// Does nothing without an object.
inline void SetLayer(Object* object, int layer, bool allChildren) {
    if (!object) return;
    object->SetLayer(layer);
    if (allChildren) object->ForEach([layer](Object& each) { each.SetLayer(layer); }, true);
}

}  // namespace QuorvalDI::CustomLayers
