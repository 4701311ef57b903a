/*
 * Sizes the scrolled content for all cells but keeps objects only for those in view. Reload asks
 * the source for its sizes and records where each cell starts; OnLateUpdate then finds the visible
 * range from the scroll offset, retires cells outside it, has the source make the missing ones and
 * places them. Retired cells stay in `cells`, inactive, for TakeCell to hand out again.
 */
#include "engine/canvas/controls/RecyclingList.h"

#include "engine/scene/Fields.h"

namespace Engine {

const Registered<RecyclingList> recyclingListType;

void RecyclingList::Describe(Fields& fields) {
    fields.Optional("spacing", spacing);
    fields.Optional("padding", padding);
}

void RecyclingList::Reload(float position) {
    // Makes every cell spare, so that the visible ones are filled in again even where their index
    // is unchanged.
    for (Cell& cell : cells) Retire(cell);
    const bool across = Axis() == 0;
    starts = {across ? padding.bottomLeft.x : padding.topRight.y};
    const int count = source ? source->CellCount() : 0;
    // With a first start of 10, sizes 50 and 30 and spacing 8, the starts are 10, 68 and 106. The
    // last one carries a spacing too many, which is taken off below.
    for (int index = 0; index < count; ++index) starts.push_back(starts.back() + source->CellSize(index) + spacing);

    Widget& content = Scroller().Content();
    if (across) {
        content.SetWidth(starts.back() - spacing + padding.topRight.x);
    } else {
        content.SetHeight(starts.back() - spacing + padding.bottomLeft.y);
    }
    Scroller().SetOffset(Scroller().Range() * position);
    OnLateUpdate();
}

void RecyclingList::JumpTo(int index) {
    // Measured from the first start, so cell 0 gives offset 0 and keeps its padding in view. An
    // index beyond `starts` throws.
    Scroller().SetOffset(Vec2(starts.at(static_cast<std::size_t>(index)) - starts.front()));
    OnLateUpdate();
}

Object& RecyclingList::TakeCell(const Asset<Template>& kind) {
    for (const Cell& cell : cells) {
        // A cell handed out stays spare until MakeCell has returned and OnLateUpdate has given it
        // an index. A source that takes two of one kind in a single call gets the same object
        // twice.
        if (cell.kind != kind || cell.index >= 0 || !cell.object) continue;
        cell.object->SetActive(true);
        return *cell.object;
    }
    Object& made = Instantiate(kind, &Scroller().Content().Self());
    made.SetActive(true);
    cells.push_back({kind, made});
    return made;
}

Object* RecyclingList::CellAt(int index) const {
    const auto found = std::ranges::find(cells, index, &Cell::index);
    return found == cells.end() ? nullptr : found->object.Get();
}

void RecyclingList::OnLateUpdate() {
    if (!source) return;
    const float from = Scroller().Offset()[Axis()];
    const auto indexAfter = [&](float offset) {
        return static_cast<int>(std::ranges::upper_bound(starts, offset) - starts.begin());
    };
    // The source's count may have changed since Reload, while `starts` still describes the old
    // one; the smaller is valid for both.
    const int count = std::min(static_cast<int>(starts.size()) - 1, source->CellCount());
    // With starts 10, 68 and 106, offset 70 lies in cell 1. A view of 30 ends at 100, before 106,
    // so `end` is 2 and only cell 1 is shown.
    const int first = std::max(indexAfter(from) - 1, 0);
    const int end = std::min(indexAfter(from + GetWidget().Size()[Axis()]), count);

    std::erase_if(cells, [](const Cell& cell) { return !cell.object; });
    // Retiring comes before making, so that cells that just left the view can be reused at once.
    for (Cell& cell : cells) {
        if (cell.index < first || cell.index >= end) Retire(cell);
    }
    for (int index = first; index < end; ++index) {
        if (CellAt(index)) continue;
        const Object* made = &source->MakeCell(*this, index);
        for (Cell& cell : cells) {
            // Ties the index to the object that the source returned.
            if (cell.object == made) cell.index = index;
        }
    }
    for (const Cell& cell : cells) {
        if (cell.index >= 0) Place(cell);
    }
}

void RecyclingList::Place(const Cell& cell) const {
    const Rect content = Scroller().Content().LocalRect();
    const float start = starts[static_cast<std::size_t>(cell.index)];
    const float end = starts[static_cast<std::size_t>(cell.index) + 1] - spacing;
    Rect place = padding.Inside(content);
    if (Axis() == 0) {
        place.min.x = content.min.x + start;
        place.max.x = content.min.x + end;
    } else {
        // Starts count down from the top while y grows upwards. With the top at 200, a cell from
        // 68 to 98 lies between 102 and 132.
        place.min.y = content.max.y - end;
        place.max.y = content.max.y - start;
    }
    Widget::Of(*cell.object).Occupy(place, content);
}

void RecyclingList::Retire(Cell& cell) {
    cell.index = -1;
    if (cell.object) cell.object->SetActive(false);
}

}  // namespace Engine
