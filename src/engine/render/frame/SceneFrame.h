#pragma once

#include "engine/render/frame/DrawQueue.h"

namespace Engine {

/// One picture of a 3D scene, ready for the graphics card.
struct SceneFrame {
    DrawQueue color;
    std::optional<DrawQueue> shadows{};  ///< What the sun sees, at qualities that have a shadow map.
    Vec4 background{};
};

/// Empty queues, with the shadow map round `shadowCenter`.
SceneFrame BeginSceneFrame(const View& view, const Lighting& lighting, const Quality& quality, Vec3 shadowCenter);

}  // namespace Engine
