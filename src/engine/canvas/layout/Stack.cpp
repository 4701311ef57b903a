/*
 * Lines items up for both Row and Column, with `axis` telling which component of a size runs along
 * the line. Measure() finds the sizes, calling Share() to spread spare room or a shortage along
 * the line, and Extent() adds them up. The size queries and ArrangeChildren() build on these, so
 * padding is taken off before measuring and added back to the result.
 */
#include "engine/canvas/layout/Stack.h"

#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Row> rowType;
const Registered<Column> columnType;

void Stack::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("spacing", spacing);
}

float Stack::ContentWidth() const {
    std::vector<Vec2> sizes;
    for (const Widget* item : Items()) sizes.emplace_back(item->PreferredWidth(), 0);
    return Extent(sizes, 0) + padding.Total().x;
}

float Stack::ContentHeight(float width) const {
    return Extent(Measure(Items(), width - padding.Total().x, std::nullopt), 1) + padding.Total().y;
}

void Stack::ArrangeChildren(const Rect& rect) {
    const std::vector<Widget*> items = Items();
    const Rect room = padding.Inside(rect);
    const std::vector<Vec2> sizes = Measure(items, room.Size().x, room.Size().y);
    const Vec2 share = AnchorPoint(align);
    const float length = Extent(sizes, axis);
    const float start = room.min[axis] + (room.Size()[axis] - length) * share[axis];
    float used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Vec2 corner = room.min + (room.Size() - sizes[i]) * share;
        // A column fills from the top down although y grows upwards: with start 50 and length 100,
        // a first child 30 tall spans 120 to 150.
        corner[axis] = axis == 0 ? start + used : start + length - used - sizes[i].y;
        items[i]->Occupy({corner, corner + sizes[i]}, rect);
        used += sizes[i][axis] + spacing;
    }
}

// Widths are settled before heights, because a preferred height depends on the width given. A row
// must therefore share out its width between the two loops, while a column shares its height at
// the end.
std::vector<Vec2> Stack::Measure(const std::vector<Widget*>& items, float width, std::optional<float> height) const {
    std::vector<Vec2> sizes;
    for (const Widget* item : items) {
        const bool fills = axis == 1 && item->Stretches(0);
        const float wish = fills ? width : item->PreferredWidth();
        // In a row the wish is left uncapped, since Share() shrinks the items together.
        sizes.emplace_back(item->HasFixedLength(0) || axis == 0 ? wish : std::min(wish, width), 0);
    }
    if (axis == 0) Share(items, sizes, width);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool fills = axis == 0 && height && items[i]->Stretches(1);
        sizes[i].y = fills ? *height : items[i]->PreferredHeight(sizes[i].x);
    }
    if (axis == 1 && height) Share(items, sizes, *height);
    return sizes;
}

void Stack::Share(const std::vector<Widget*>& items, std::vector<Vec2>& sizes, float room) const {
    const float spare = room - Extent(sizes, axis);
    const auto weight = [&](std::size_t i) {
        // Spare room is split by `grow`, a shortage by present length: lacking 60, items of 100
        // and 200 lose 20 and 40. A fixed length never shrinks.
        return spare > 0 ? items[i]->grow : items[i]->HasFixedLength(axis) ? 0 : sizes[i][axis];
    };
    float total = 0;
    for (std::size_t i = 0; i < items.size(); ++i) total += weight(i);
    // Nobody can grow or give way, so the sizes stay as they are, even if they overflow.
    if (total <= 0) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        sizes[i][axis] = std::max(0.0f, sizes[i][axis] + spare * weight(i) / total);
    }
}

float Stack::Extent(const std::vector<Vec2>& sizes, int along) const {
    // Starting one spacing below zero cancels the gap counted after the last item.
    float extent = along == axis && !sizes.empty() ? -spacing : 0;
    for (const Vec2& size : sizes)
        extent = along == axis ? extent + size[along] + spacing : std::max(extent, size[along]);
    return extent;
}

}  // namespace Engine
