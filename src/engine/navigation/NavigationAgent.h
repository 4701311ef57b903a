#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class NavigationSurface;

/// Finds ways from where its object is, on a NavigationSurface with room for it. Following them is up to the game.
class NavigationAgent : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The corners of the way, the start included; empty when there is none.
    std::vector<Vec3> FindPath(Vec3 target);

    float radius = 0.5f;
    float height = 2;

private:
    Ref<NavigationSurface> surface;
};

}  // namespace Engine
