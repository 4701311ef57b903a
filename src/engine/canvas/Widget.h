#pragma once

#include <optional>

#include "engine/canvas/Anchor.h"
#include "engine/canvas/Transform2D.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Distances from the four edges. Content writes one number, [across, down] or [left, top, right, bottom].
struct Insets {
    Vec2 bottomLeft{0};
    Vec2 topRight{0};

    void Read(const Json& json);
    Vec2 Total() const { return bottomLeft + topRight; }
    Rect Inside(const Rect& rect) const { return {rect.min + bottomLeft, rect.max - topRight}; }
};

/// An object's rectangle on the canvas. The object's local position is the offset of its pivot from its anchor in
/// the parent's rectangle, and its world position is a screen position, so widgets are moved like any other object.
class Widget : public Behaviour {
public:
    /// The object's widget; one that fills its parent is added if there is none.
    static Widget& Of(Object& object);

    /// Widgets are in place before any of the game's behaviours is created.
    static constexpr int EarlyOrder = -100;

    void Describe(Fields& fields) override;
    int Order() const override { return EarlyOrder; }

    /// Always up to date, even just after a change of text or of the parent's size.
    Vec2 Size() const;
    void SetSize(Vec2 wanted);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }
    /// Also moves the pivot there.
    void SetAnchor(Anchor preset);
    void SetAnchors(const Rect& area);
    void SetPivot(Vec2 point);
    Vec2 Pivot() const { return pivot.value_or(anchor ? AnchorPoint(*anchor) : Vec2(0.5f)); }

    /// The offset from the anchor.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Where the anchor lies in the parent's plane.
    Vec2 AnchorPosition() const { return OriginIn(ParentRect()); }

    /// Around the pivot.
    Rect LocalRect() const { return RectOf(Size()); }
    Transform2D ToScreen() const;
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }
    bool Contains(Vec2 screenPoint) const;

    /// Moves under another parent and keeps its place and size on the screen.
    void MoveUnder(Object& parent);
    /// Places this widget and all below it now, rather than at the end of the frame.
    void Arrange();

    /// For layouts: the size it asks for. Zero along an axis means that it has no wish.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    bool HasFixedLength(int axis) const { return size && (*size)[axis] > 0 && !Stretches(axis); }
    bool Stretches(int axis) const { return AnchorRect().Size()[axis] > 0; }
    /// For layouts: takes up `place` in a parent whose rectangle is `parentRect`.
    void Occupy(const Rect& place, const Rect& parentRect);
    /// For the canvas: the rectangle as last arranged.
    const Rect& ArrangedRect() const { return arranged; }
    /// Arranges the widgets at and below `object` inside `parentRect`.
    static void ArrangeTree(Object& object, const Rect& parentRect, bool inactiveToo);

    /// Its share of the room that a row or column has left over.
    float grow = 0;
    /// A row, column or grid leaves it where its anchor puts it.
    bool floating = false;

private:
    void OnCreate() override;
    void OnParentChanged() override;
    void OnFieldsChanged() override;

    Rect AnchorRect() const;
    Rect ParentRect() const;
    Rect AreaIn(const Rect& parentRect) const;
    Vec2 SizeIn(const Rect& parentRect) const;
    Vec2 OriginIn(const Rect& parentRect) const;
    Rect RectOf(Vec2 extent) const { return {-Pivot() * extent, (1.0f - Pivot()) * extent}; }
    void SetLength(int axis, float length);

    /// Without one, a widget with a size is centred and any other fills its parent.
    std::optional<Anchor> anchor;
    /// Shares of the parent, [left, bottom, right, top], for what no preset covers.
    std::optional<Vec4> anchors;
    std::optional<Vec2> pivot;
    /// Added to the anchors' span where they stretch; elsewhere the length itself, and zero fits the content.
    std::optional<Vec2> size;
    Insets margin;
    std::optional<Vec2> sizeFromLayout;
    Rect arranged;
};

}  // namespace Engine
