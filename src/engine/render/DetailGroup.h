#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <optional>

namespace Engine {

class DrawQueue;

/// Makes all the models below it change detail level together, by how high the whole group is on the screen.
class DetailGroup : public Behaviour {
public:
    using Heights = std::array<float, 3>;
    static constexpr Heights DefaultHeights{0.22f, 0.12f, 0};

    /// The share of the screen's height down to which levels 0, 1 and 2 are used. Below the last nothing is drawn.
    Heights transitionHeights = DefaultHeights;

    /// Measures the models below afresh when they are next drawn.
    void RecalculateBounds() { _size.reset(); }
    std::optional<int> Level(const DrawQueue& queue);
    /// The level for something of `size` at `position`. What is only a few dozen pixels high gets the distant level.
    static std::optional<int> LevelFor(const DrawQueue& queue, Vec3 position, float size, const Heights& heights);

    void Describe(Fields& fields) override;

private:
    std::optional<float> _size;
};

}  // namespace Engine
