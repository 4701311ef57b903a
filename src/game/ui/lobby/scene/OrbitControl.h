#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Turns its object, and so the camera below it, after drags that start on the 3D scene.
class OrbitControl : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float degreesPerUnit = 0.25f;
    Vec2 pitchRange{2, 35};
    /// The share of the way that is made up in a thirtieth of a second.
    float smoothing = 0.3f;

    // Pitch and heading.
    Vec2 _wanted{0};
    Vec2 _shown{0};
};

}  // namespace Quorval
