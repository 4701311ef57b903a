#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// One sun, light from the sky above and the ground below, and distance fog. Colours may exceed 1.
struct Lighting {
    Vec3 toSun = glm::normalize(Vec3(-0.45f, 0.75f, 0.5f));
    Vec3 sun{0.66f, 0.59f, 0.47f};
    Vec3 sky{0.6f, 0.66f, 0.78f};
    Vec3 bounce{0.42f, 0.39f, 0.38f};
    Vec3 fog{0.055f, 0.086f, 0.13f};
    float fogStart = 1000;
    float fogEnd = 2000;
    float fogLimit = 1;  ///< How thick the fog is from `fogEnd` on.
};

}  // namespace Engine
