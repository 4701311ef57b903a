#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/WidgetPart.h"
#include "engine/scene/Signal.h"

namespace Engine {

/// Moves a child that is larger than itself, by dragging and by the wheel. A Mask beside it hides what sticks out.
/// While it is disabled the player cannot scroll, but code still can.
class ScrollView : public WidgetPart, public DragHandler {
public:
    enum class Direction { Horizontal, Vertical, Both };

    void Describe(Fields& fields) override;

    Widget& Content() const { return *content; }
    bool Scrolls(int axis) const { return direction == Direction::Both || static_cast<int>(direction) == axis; }

    /// How far the content has moved from showing its left and its top edge, in canvas units.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// The largest offset.
    Vec2 Range() const;
    /// 0 at the left and 1 at the right; beyond those while the content is pulled past its end.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    /// 1 at the top and 0 at the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// Brings a widget of the content as near to the middle as the ends allow.
    void CentreOn(const Widget& item);

    bool IsDragging() const { return dragging; }
    void StopMoving();

    /// Raised once in each frame in which the offset changed, with the horizontal and the vertical position.
    Signal<Vec2> changed;
    Direction direction = Direction::Vertical;
    bool inertia = true;
    bool wheel = true;
    /// A thin bar that shows how much there is.
    bool indicator = true;
    /// Content smaller than the view rests in its middle rather than at its top or left edge.
    bool centre = false;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    bool Blocks() const override { return true; }
    void Draw(Painter& painter, const Rect& rect) override;
    bool AcceptsDrag(Vec2 way) const override;
    void OnDragBegin(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    void OnDragEnd(const Finger& finger) override;
    bool OnWheel(float notches) override;

    void Shift(int axis, float offset);
    void Coast(int axis, float seconds);
    /// The smallest offset: 0, or less while a centred content is smaller than the view.
    Vec2 Least() const;
    float Limit(int axis, float offset) const;
    Rect ContentRect() const;
    /// A screen point in the directions in which the offset grows.
    Vec2 Pull(Vec2 screenPoint) const;

    Ref<Widget> content;
    bool dragging = false;
    Vec2 grip{0};
    Vec2 velocity{0};
    Vec2 wheelDebt{0};
    Vec2 lastOffset{0};
};

}  // namespace Engine
