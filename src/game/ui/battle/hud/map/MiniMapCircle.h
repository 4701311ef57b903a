#pragma once

#include "engine/canvas/Polyline.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Draws a circle as a line.
class MiniMapCircle : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// From the top, clockwise, and back to the top.
    void DrawCircle(float size, int steps);

private:
    Ref<Polyline> lineRenderer;
};

}  // namespace Quorval
