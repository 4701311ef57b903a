#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Lines its children up along one axis. A child is as long as its size says, or else as its content, and may `grow`;
/// when they do not fit, those without a fixed size give way. Across the line, a child that stretches fills it.
class Stack : public Layout {
public:
    void Describe(Fields& fields) override;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void ArrangeChildren(const Rect& rect) override;

    float spacing = 8;

protected:
    explicit Stack(int axis) : axis(axis) {}

private:
    /// Without a height, the children keep their preferred ones.
    std::vector<Vec2> Measure(const std::vector<Widget*>& items, float width, std::optional<float> height) const;
    void Share(const std::vector<Widget*>& items, std::vector<Vec2>& sizes, float room) const;
    float Extent(const std::vector<Vec2>& sizes, int along) const;

    int axis;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

}  // namespace Engine
