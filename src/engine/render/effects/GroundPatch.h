#pragma once

#include "engine/render/frame/DrawQueue.h"

namespace Engine {

/// Queues a rectangle of the x-z plane of `pose`, draped over the terrain where there is one.
void AddGroundPatch(DrawQueue& queue, DrawItem item, const Mat4& pose, Vec2 size);

/// Queues a soft shadow under a box, for qualities without a shadow map.
void AddBlobShadow(DrawQueue& queue, const Bounds& box, const Mat4& pose, float strength = 1);

}  // namespace Engine
