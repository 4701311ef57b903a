/*
 * Works out each widget's rectangle from its parent's rectangle, margin, anchors, pivot and size,
 * and stores the pivot's resting place as the object's origin. ArrangeTree carries this down the
 * tree, each level using the rectangle just stored by the one above. Changes of size, anchor or
 * pivot go through Arrange, so the widgets below follow at once. A length given by a layout
 * through Occupy overrides the computed one until the parent changes.
 */
#include "engine/canvas/Widget.h"

#include "engine/canvas/WidgetPart.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Widget> widgetType;

void Insets::Read(const Json& json) {
    if (json.IsNumber()) {
        bottomLeft = topRight = Vec2(json.Float());
    } else if (json.Size() == 2) {
        bottomLeft = topRight = {json[0].Float(), json[1].Float()};
    } else if (json.Size() == 4) {
        // Content goes clockwise from the left, so [1, 2, 3, 4] gives bottomLeft {1, 4} and
        // topRight {3, 2}.
        bottomLeft = {json[0].Float(), json[3].Float()};
        topRight = {json[2].Float(), json[1].Float()};
    } else {
        json.Fail("expected one number, [across, down] or [left, top, right, bottom]");
    }
}

Widget& Widget::Of(Object& object) {
    Widget* widget = object.Get<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

void Widget::Describe(Fields& fields) {
    fields.Optional("anchor", anchor);
    fields.Optional("anchors", anchors);
    fields.Optional("pivot", pivot);
    fields.Optional("size", size);
    fields.Optional("margin", margin);
    fields.Optional("grow", grow);
    fields.Optional("floating", floating);
}

// Computed afresh up the chain of parents instead of read from `arranged`, which may be out of
// date between two passes.
Vec2 Widget::Size() const {
    return sizeFromLayout ? *sizeFromLayout : SizeIn(ParentRect());
}

void Widget::SetSize(Vec2 wanted) {
    // Set before SetLength, which would otherwise choose an anchor that goes on stretching along
    // one axis. With a size and no anchor the widget is centred.
    if (!size) size = wanted;
    SetLength(0, wanted.x);
    SetLength(1, wanted.y);
}

void Widget::SetLength(int axis, float length) {
    if (sizeFromLayout) (*sizeFromLayout)[axis] = length;
    // A widget that filled its parent by default goes on doing so along the other axis.
    if (!anchor && !anchors && !size) anchor = axis == 0 ? Anchor::Upright : Anchor::Across;
    // Zero leaves the other axis as it was: nothing added to a stretched span, or a fit to the
    // content. Along a stretching axis the difference is stored: 280 wanted in a span of 300
    // becomes -20.
    if (!size) size = Vec2(0);
    (*size)[axis] = Stretches(axis) ? length - AreaIn(ParentRect()).Size()[axis] : length;
    Arrange();
}

void Widget::SetAnchor(Anchor preset) {
    anchor = preset;
    // Explicit anchors would win over the preset in AnchorRect, and an explicit pivot over the
    // preset's point in Pivot().
    anchors.reset();
    pivot.reset();
    Arrange();
}

void Widget::SetAnchors(const Rect& area) {
    anchors = Vec4(area.min, area.max);
    Arrange();
}

void Widget::SetPivot(Vec2 point) {
    pivot = point;
    Arrange();
}

Vec2 Widget::Position() const {
    return Vec2(Self().LocalPosition());
}

void Widget::SetPosition(Vec2 position) {
    Self().SetLocalPosition(Vec3(position, 0));
}

Transform2D Widget::ToScreen() const {
    return Transform2D::Flatten(Self().WorldMatrix());
}

bool Widget::Contains(Vec2 screenPoint) const {
    const std::optional<Vec2> point = ToScreen().Undo(screenPoint);
    return point && LocalRect().Contains(*point);
}

void Widget::MoveUnder(Object& parent) {
    // Both are read before the parent changes, since OnParentChanged drops the layout's size and a
    // stretched length depends on the parent.
    const Vec2 extent = Size();
    const Vec3 place = Self().Position();
    // Makes the default explicit. Otherwise the first size stored below would turn a filling
    // widget into a centred one.
    if (!anchor && !size) anchor = Anchor::Fill;
    Self().SetParent(&parent, true);
    for (const int axis : {0, 1}) {
        // An unchanged length is not written, so a widget that fits its content goes on doing so.
        if (Size()[axis] != extent[axis]) SetLength(axis, extent[axis]);
    }
    // Comes last, because the new parent and the new lengths can both move the origin.
    Self().SetPosition(place);
}

void Widget::Arrange() {
    ArrangeTree(Self(), ParentRect(), true);
}

void Widget::ArrangeTree(Object& object, const Rect& parentRect, bool inactiveToo) {
    Widget* widget = object.Get<WidgetPart>() ? &Of(object) : object.Get<Widget>();
    if (widget) {
        object.SetOrigin(Vec3(widget->OriginIn(parentRect), 0));
        const Rect rect = widget->RectOf(widget->sizeFromLayout ? *widget->sizeFromLayout : widget->SizeIn(parentRect));
        // Once a rectangle has changed, inactive widgets below are arranged too, or they would
        // appear with old rectangles when activated.
        inactiveToo |= rect != widget->arranged;
        widget->arranged = rect;
        // Parts run before the descent, so that sizes they give to children through Occupy are
        // already there when the loop reaches them.
        ForEachEnabled<WidgetPart>(object, [&](WidgetPart& part) { part.ArrangeChildren(rect); });
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        // An object without a widget is transparent to layout: its children get the rectangle that
        // it was given itself.
        if (inactiveToo || child.IsActive()) ArrangeTree(child, widget ? widget->arranged : parentRect, inactiveToo);
    }
}

// The widest part decides; the widths are not added up. HasFixedLength is false for a length of
// zero, which therefore falls through to the content.
float Widget::PreferredWidth() const {
    if (HasFixedLength(0)) return size->x;
    float width = 0;
    for (const auto& behaviour : Self().Behaviours()) {
        if (const auto* part = dynamic_cast<WidgetPart*>(behaviour.get()))
            width = std::max(width, part->ContentWidth());
    }
    return width;
}

float Widget::PreferredHeight(float width) const {
    if (HasFixedLength(1)) return size->y;
    float height = 0;
    for (const auto& behaviour : Self().Behaviours()) {
        const auto* part = dynamic_cast<WidgetPart*>(behaviour.get());
        if (part) height = std::max(height, part->ContentHeight(width));
    }
    return height;
}

void Widget::Occupy(const Rect& place, const Rect& parentRect) {
    sizeFromLayout = place.Size();
    // Positions count from the origin to the pivot. A place from 10 to 50 with pivot 0.5 has its
    // pivot at 30, so an origin at 50 gives -20.
    SetPosition(place.min + place.Size() * Pivot() - OriginIn(parentRect));
}

void Widget::OnCreate() {
    // The widget above has already arranged a tree that is made in one piece.
    if (arranged == Rect{}) Arrange();
}

void Widget::OnParentChanged() {
    sizeFromLayout.reset();
    Arrange();
}

void Widget::OnFieldsChanged() {
    Self().SetOrigin(Vec3(AnchorPosition(), 0));
}

// Explicit anchors come before any preset. An extent above zero along an axis is what Stretches
// tests for.
Rect Widget::AnchorRect() const {
    if (anchors) return {{anchors->x, anchors->y}, {anchors->z, anchors->w}};
    return AnchorArea(anchor.value_or(size ? Anchor::Center : Anchor::Fill));
}

// Skips ancestors that have no widget; with none at all, the screen serves as the parent.
Rect Widget::ParentRect() const {
    for (Object* above = Self().Parent(); above; above = above->Parent()) {
        if (const Widget* widget = above->Get<Widget>()) return widget->LocalRect();
    }
    return {Vec2(0), Screen::Size()};
}

// The margin is taken off before the shares apply. A parent from 0 to 400 with margins of 20
// leaves 20 to 380, and shares 0.5 to 1 of that are 200 to 380.
Rect Widget::AreaIn(const Rect& parentRect) const {
    const Rect shares = AnchorRect();
    const Rect room = margin.Inside(parentRect);
    return {room.min + room.Size() * shares.min, room.min + room.Size() * shares.max};
}

Vec2 Widget::SizeIn(const Rect& parentRect) const {
    Vec2 extent = glm::max(AreaIn(parentRect).Size() + size.value_or(Vec2(0)), 0.0f);
    // Width comes first because the height of the content may depend on it.
    if (!Stretches(0)) extent.x = PreferredWidth();
    if (!Stretches(1)) extent.y = PreferredHeight(extent.x);
    return extent;
}

Vec2 Widget::OriginIn(const Rect& parentRect) const {
    const Rect area = AreaIn(parentRect);
    return area.min + area.Size() * Pivot();
}

}  // namespace Engine
