#pragma once

#include "engine/core/Json.h"
#include "engine/render/model/Loft.h"

namespace Engine {

/// Models are built at four levels of detail. The last is for things a few dozen pixels high.
inline constexpr int DetailLevels = 4;
inline constexpr int DistantLevel = DetailLevels - 1;

/// The solid that a part of a model describes, at a level of detail; nothing when the part is only a group.
std::optional<Loft> ReadSolid(const Json& part, int level);

}  // namespace Engine
