/*
 * Walks the widget trees of the running canvases for layout, painting and hit-testing. EndFrame
 * sets the rectangles that the other two read. Painting goes from back to front, parents before
 * children, and hit-testing goes exactly the other way, so that what is drawn last is hit first.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/PointerRouter.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

// How far shadows and outlines may reach beyond a widget.
constexpr float overhang = 40;

// A child with an enabled canvas is left out of its parent's walk, because Canvases lists it as a
// layer of its own. With its canvas disabled it counts as an ordinary child again.
bool BelongsToParentLayer(const Object& child) {
    const Canvas* canvas = child.Get<Canvas>();
    return child.IsActive() && !(canvas && canvas->IsEnabled());
}

// Returns the frontmost object at the point, trying the last child first and the object itself
// after all its children. A part that does not admit the point, or a transform that cannot be
// undone, rules out the whole subtree.
Object* Hit(Object& object, Vec2 point, const Object* alsoBlocking) {
    bool stops = false;
    if (const Widget* widget = object.Get<Widget>()) {
        const std::optional<Vec2> local = widget->ToScreen().Undo(point);
        if (!local) return nullptr;
        bool admitted = true;
        ForEachEnabled<WidgetPart>(object, [&](const WidgetPart& part) {
            admitted &= part.Admits(*local, widget->ArrangedRect());
            stops |= part.Blocks();
        });
        if (!admitted) return nullptr;
        stops |= &object == alsoBlocking || HasEnabled<PointerHandler>(object) || HasEnabled<DragHandler>(object);
        // Only the object itself is held to its rectangle; children that stick out of it are still
        // tried.
        stops &= widget->ArrangedRect().Contains(*local);
    }
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!BelongsToParentLayer(object.Child(i))) continue;
        if (Object* hit = Hit(object.Child(i), point, alsoBlocking)) return hit;
    }
    return stops ? &object : nullptr;
}

/// `shift` is what the widgets above have moved the drawing by, as a pressed button does.
void PaintTree(Object& object, Painter& painter, Vec2 shift) {
    const Painter::Scope scope(painter);
    if (const Widget* widget = object.Get<Widget>()) {
        const Rect& rect = widget->ArrangedRect();
        const Transform2D pose = widget->ToScreen();
        // A widget scaled to nothing hides its children too.
        if (pose.Determinant() == 0) return;
        painter.state.transform = pose;
        painter.state.transform.origin += shift;
        ForEachEnabled<WidgetPart>(object, [&](WidgetPart& part) { part.Prepare(painter, rect); });
        // The children set their own transform from ToScreen, which would lose the movement, so it
        // is handed down as a sum. If the widgets above moved by (0, -2) and this one's parts by
        // (0, -1), the children get (0, -3).
        shift = painter.state.transform.origin - pose.origin;
        if (painter.state.tint.a <= 0) return;
        // Skips this widget's own drawing but not its children, which may lie elsewhere.
        if (!painter.IsClippedAway({rect.min - overhang, rect.max + overhang})) {
            ForEachEnabled<WidgetPart>(object, [&](WidgetPart& part) { part.Draw(painter, rect); });
        }
        // Follows Draw, so that a mask cuts the children and not the widget that carries it.
        ForEachEnabled<WidgetPart>(object, [&](WidgetPart& part) { part.ClipChildren(painter, rect); });
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (BelongsToParentLayer(object.Child(i))) PaintTree(object.Child(i), painter, shift);
    }
}

}  // namespace

CanvasSystem::CanvasSystem() : atlas(std::make_unique<Atlas>()) {
    Use<PointerRouter>();
    Use<Graphics>().overlay.Connect(*this, &CanvasSystem::Paint);
}

// Defined here because the header only declares Atlas, and unique_ptr needs the whole type to
// delete it.
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) {
    std::erase(canvases, nullptr);
    canvases.emplace_back(canvas);
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
    std::vector<Canvas*> running;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning()) running.push_back(canvas.Get());
    }
    // Canvases of equal order stay as they were added, so the later one is in front.
    std::ranges::stable_sort(running, {}, &Canvas::order);
    return running;
}

Object* CanvasSystem::HitTest(Vec2 point, const Object* alsoBlocking) const {
    const std::vector<Canvas*> layers = Canvases();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (Object* hit = Hit((*layer)->Self(), point, alsoBlocking)) return hit;
    }
    return nullptr;
}

bool CanvasSystem::Reaches(const Object& object, Vec2 point) const {
    // Counting the object itself as blocking gives an answer even for a widget that would let the
    // pointer through. A hit on something below it counts as well; a hit on anything in front does
    // not.
    const Object* hit = HitTest(point, &object);
    return hit && hit->IsWithin(object);
}

void CanvasSystem::Paint(DrawList& list) {
    atlas->Trim();
    Painter painter(list, *atlas, Use<FontSet>(), Screen::Size(), Screen::PixelsPerUnit());
    for (Canvas* canvas : Canvases()) PaintTree(canvas->Self(), painter, Vec2(0));
}

void CanvasSystem::EndFrame() {
    for (Canvas* canvas : Canvases()) {
        const Object* parent = canvas->Self().Parent();
        // A canvas inside another is laid out with the outer tree; arranging it here would stretch
        // it over the whole screen.
        if (parent && parent->GetAbove<Canvas>()) continue;
        Widget::ArrangeTree(canvas->Self(), {Vec2(0), Screen::Size()}, false);
    }
}

}  // namespace Engine
