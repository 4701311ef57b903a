#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Moves a camera towards and away from its parent by pinch and wheel.
class ZoomControl : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Vec2 distanceRange{10, 16};
    /// The share of the way that is made up in a thirtieth of a second.
    float smoothing = 0.3f;

    float _wanted = 0;
};

}  // namespace Quorval
