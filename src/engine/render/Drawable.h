#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class DrawQueue;

/// A behaviour that shows in the 3D scene while it is enabled.
class Drawable : public Behaviour {
public:
    /// Called once for each pass of each drawn frame. It must not change the scene.
    virtual void Submit(DrawQueue& queue) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
