#pragma once

#include "engine/canvas/WidgetPart.h"

namespace Engine {

/// Shows its children, and lets the pointer reach them, only inside its widget.
class Mask : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    void ClipChildren(Painter& painter, const Rect& rect) override;
    bool Admits(Vec2 point, const Rect& rect) const override;

    /// Of the corners; half the widget's size or more makes a circle.
    float radius = 0;

private:
    float RadiusIn(const Rect& rect) const { return std::min({radius, rect.Size().x / 2, rect.Size().y / 2}); }
};

}  // namespace Engine
