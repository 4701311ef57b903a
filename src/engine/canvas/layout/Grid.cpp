/*
 * Works out how many columns and rows the items need, then places them in equal cells from the top
 * left. Shape() and Extent() serve both the size queries and the arranging, so the two agree on
 * the same width.
 */
#include "engine/canvas/layout/Grid.h"

#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Grid> gridType;

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("cell", cell);
    fields.Optional("spacing", spacing);
    fields.Optional("columns", columns);
    fields.Optional("rows", rows);
}

float Grid::ContentWidth() const {
    return Extent(Shape(static_cast<int>(Items().size()), std::numeric_limits<float>::max())).x + padding.Total().x;
}

float Grid::ContentHeight(float width) const {
    return Extent(Shape(static_cast<int>(Items().size()), width)).y + padding.Total().y;
}

void Grid::ArrangeChildren(const Rect& rect) {
    const std::vector<Widget*> items = Items();
    const glm::ivec2 shape = Shape(static_cast<int>(items.size()), rect.Size().x);
    const Rect room = padding.Inside(rect);
    const Vec2 extent = Extent(shape);
    // The lower left corner of the first cell. Since y grows upwards, the top row lies one cell
    // height below the top of the block.
    const Vec2 first = room.min + (room.Size() - extent) * AnchorPoint(align) + Vec2(0, extent.y - cell.y);
    for (int i = 0; Widget * item : items) {
        // These are whole-number divisions: with three columns, item 4 goes to column 1 of row 1.
        const Vec2 slot = rows > 0 ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
        const Vec2 corner = first + slot * (cell + spacing) * Vec2(1, -1);
        item->Occupy({corner, corner + cell}, rect);
        ++i;
    }
}

glm::ivec2 Grid::Shape(int count, float width) const {
    // Returns early because the clamp below needs an upper bound of at least 1.
    if (count == 0) return {0, 0};
    // A line of n cells has n - 1 gaps, so one spacing is added before dividing: 316 units hold
    // three cells of 100 with gaps of 8. The small extra absorbs rounding errors.
    const int fitting = FloorToInt((width - padding.Total().x + spacing.x + 0.01f) / (cell.x + spacing.x));
    const int line = std::clamp(rows > 0 ? rows : columns > 0 ? columns : fitting, 1, count);
    const int lines = (count + line - 1) / line;
    return rows > 0 ? glm::ivec2(lines, line) : glm::ivec2(line, lines);
}

Vec2 Grid::Extent(glm::ivec2 shape) const {
    return glm::max(Vec2(shape) * (cell + spacing) - spacing, 0.0f);
}

}  // namespace Engine
