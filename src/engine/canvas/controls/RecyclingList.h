#pragma once

#include "engine/canvas/controls/ScrollView.h"

namespace Engine {

class RecyclingList;

/// What a RecyclingList shows.
class ListSource {
public:
    virtual ~ListSource() = default;

    virtual int CellCount() const = 0;
    /// Along the direction of scrolling.
    virtual float CellSize(int index) const = 0;
    /// Takes a cell from `list` and fills it in.
    virtual Object& MakeCell(RecyclingList& list, int index) = 0;
};

/// Fills the ScrollView beside it with only those cells that are in view, and reuses the ones that leave it.
class RecyclingList : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    /// The source is a behaviour or something else that a Ref can track.
    void SetSource(Ref<ListSource> shown) { source = shown; }
    /// Asks the source for everything again. `position` runs from 0 at the first cell to 1 at the last.
    void Reload(float position = 0);
    void JumpTo(int index);
    /// An active instance of the template: a spare one, or else a new one.
    Object& TakeCell(const Asset<Template>& kind);
    /// Null while that cell is out of view.
    Object* CellAt(int index) const;
    ScrollView& Scroller() const { return Self().Require<ScrollView>(); }

    float spacing = 8;
    Insets padding;

private:
    struct Cell {
        Asset<Template> kind;
        Ref<Object> object;
        /// -1 while it is spare.
        int index = -1;
    };

    /// After the scroll view has moved.
    int Order() const override { return WidgetPart::Order() + 1; }
    void OnLateUpdate() override;
    int Axis() const { return Scroller().Scrolls(0) ? 0 : 1; }
    void Place(const Cell& cell) const;
    static void Retire(Cell& cell);

    Ref<ListSource> source;
    /// Where each cell starts, and lastly where one more would.
    std::vector<float> starts{0};
    std::vector<Cell> cells;
};

}  // namespace Engine
