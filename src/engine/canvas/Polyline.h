#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"

namespace Engine {

/// A smooth line through points that are measured from the widget's pivot.
class Polyline : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Rect& rect) override;

    std::vector<Vec2> points;
    float width = 2;
    /// Joins the last point to the first.
    bool closed = false;
};

}  // namespace Engine
