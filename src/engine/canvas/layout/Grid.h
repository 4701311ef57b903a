#pragma once

#include "engine/canvas/layout/Layout.h"

namespace Engine {

/// Puts its children in cells of one size, row by row, or column by column when `rows` is set.
class Grid : public Layout {
public:
    void Describe(Fields& fields) override;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void ArrangeChildren(const Rect& rect) override;

    Vec2 cell{100, 100};
    Vec2 spacing{8, 8};
    /// With neither, as many columns as fit.
    int columns = 0;
    int rows = 0;

private:
    /// The columns and rows in use.
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 shape) const;
};

}  // namespace Engine
