/*
 * Turns raw input into calls on PointerHandler and DragHandler. A touch remembers what it hit,
 * what it pressed and what it drags from Press through Move to Release, and the events go to those
 * objects even when the finger has left them. Hotkeys imitate a finger at the button's centre and
 * are let go in BeforeUpdate. Objects are held as Ref and tested before each event, as a handler
 * may have destroyed them.
 */
#include "engine/canvas/PointerRouter.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"

namespace Engine {
namespace {

Object* HandlerAtOrAbove(Object* object) {
    while (object && !HasEnabled<PointerHandler>(*object)) object = object->Parent();
    return object;
}

Object* HandlerAt(Vec2 point) {
    return HandlerAtOrAbove(Use<CanvasSystem>().HitTest(point));
}

// Goes to every enabled Handler on the object, each call guarded separately. A null or expired
// object is passed over.
template <class Handler, class... Args>
void Tell(const Ref<Object>& object, void (Handler::*event)(const Args&...), const Args&... args) {
    if (!object) return;
    ForEachEnabled<Handler>(*object,
                            [&](Handler& handler) { Log::Guarded("a widget", [&] { (handler.*event)(args...); }); });
}

/// The nearest object, from this one up, with a drag handler that says yes.
template <class Question>
Object* OfferUpwards(Object* object, Question ask) {
    for (; object; object = object->Parent()) {
        bool taken = false;
        // Once one handler accepts, the others on that object are not asked.
        ForEachEnabled<DragHandler>(*object, [&](DragHandler& handler) { taken = taken || ask(handler); });
        if (taken) break;
    }
    return object;
}

Finger FingerOn(const Object& object) {
    const Vec2 centre = object.Require<Widget>().ScreenRect().Centre();
    return {.index = -1, .position = centre, .startPosition = centre, .startedOverControl = true};
}

}  // namespace

PointerRouter::PointerRouter() {
    Use<Input>().SetSurface(this);
}

PointerRouter::~PointerRouter() {
    // Input may already be gone at this point, hence FindModule and the test.
    if (Input* input = FindModule<Input>()) input->SetSurface(nullptr);
}

void PointerRouter::SetFocus(InputField* field) {
    if (focus == field) return;
    // The focus changes before the signal, so a listener that asks for Focus gets the new field.
    // Setting the same field again emits nothing.
    if (const Ref<InputField> last = std::exchange(focus, field)) last->editingEnded.Emit(last->Get());
}

bool PointerRouter::Press(const Finger& finger) {
    Object* hit = Use<CanvasSystem>().HitTest(finger.position);
    Object* handler = HandlerAtOrAbove(hit);
    // Dropped before OnPointerDown, so that the pressed widget can take the focus in its handler.
    // A press on the focused field itself keeps it.
    if (focus && handler != &focus->Self()) SetFocus(nullptr);
    // Recorded before UpdateHover, which reads touches, so a finger's OnPointerEnter comes before
    // its OnPointerDown.
    touches[finger.index] = {finger.position, hit, handler, nullptr};
    UpdateHover();
    Tell(handler, &PointerHandler::OnPointerDown, finger);
    // True for any widget that was hit, even when nothing at or above it has a handler.
    return hit != nullptr;
}

void PointerRouter::Move(const Finger& finger) {
    Touch& touch = touches[finger.index];
    touch.position = finger.position;
    // With a threshold of 8, a move by (3, 4) is 5 long and stays a press; (6, 8) is 10 and starts
    // a drag. The Move that starts it sends OnDragBegin and then OnDrag.
    if (!touch.travelled && glm::distance(finger.position, finger.startPosition) > dragThreshold)
        BeginDrag(touch, finger);
    Tell(touch.dragged, &DragHandler::OnDrag, finger);
}

void PointerRouter::BeginDrag(Touch& touch, const Finger& finger) {
    const Vec2 direction = finger.position - finger.startPosition;
    // Set even if nobody accepts, so the drag is offered once per touch.
    touch.travelled = true;
    touch.dragged = OfferUpwards(touch.hit.Get(), [&](DragHandler& handler) { return handler.AcceptsDrag(direction); });
    if (!touch.dragged) return;
    // Another object takes the finger over: the press ends here and can no longer click. If the
    // pressed object itself drags, or nobody does, the press lives on.
    if (touch.pressed != touch.dragged)
        Tell(std::exchange(touch.pressed, nullptr), &PointerHandler::OnPointerUp, finger);
    Tell(touch.dragged, &DragHandler::OnDragBegin, finger);
}

void PointerRouter::Release(const Finger& finger, bool cancelled) {
    // A copy, because the entry is erased before the handlers run.
    const Touch touch = touches[finger.index];
    touches.erase(finger.index);
    // Decided before OnPointerUp, whose handler could move or hide the widget.
    const bool clicked = !cancelled && touch.pressed && touch.pressed == HandlerAt(finger.position);
    Tell(touch.pressed, &PointerHandler::OnPointerUp, finger);
    if (clicked) Tell(touch.pressed, &PointerHandler::OnClick, finger);
    Tell(touch.dragged, &DragHandler::OnDragEnd, finger);
}

void PointerRouter::Turn(Vec2 position, float notches) {
    // The question is the action here: each handler scrolls or declines, until one returns true.
    OfferUpwards(Use<CanvasSystem>().HitTest(position), [&](DragHandler& handler) { return handler.OnWheel(notches); });
}

bool PointerRouter::HandleKey(const KeyEvent& event) {
    if (!event.down || event.key >= Key::MouseLeft) return false;
    // A key that the focused field uses does not also press a hotkey.
    if (focus && focus->Edit(event.key)) return true;
    if (!event.repeat && event.key != Key::None && !heldByKey.contains(event.key)) PressHotkey(event.key);
    return false;
}

void PointerRouter::PressHotkey(Key key) {
    const CanvasSystem& system = Use<CanvasSystem>();
    Object* front = nullptr;
    for (Canvas* canvas : system.Canvases()) {
        for (const Button* button : canvas->Self().GetAllBelow<Button>()) {
            if (button->key != key || !button->IsEnabled() || !button->IsInteractable()) continue;
            // A covered button is skipped. Of several that qualify, the last one found wins.
            if (system.Reaches(button->Self(), FingerOn(button->Self()).position)) front = &button->Self();
        }
    }
    if (!front) return;
    // BeforeUpdate finds the key here and sends the matching OnPointerUp, which for a hotkey comes
    // after the click.
    heldByKey[key] = front;
    // A key clicks as it goes down, so that a shot does not wait for the release.
    const Finger finger = FingerOn(*front);
    Tell(front, &PointerHandler::OnPointerDown, finger);
    Tell(front, &PointerHandler::OnClick, finger);
}

void PointerRouter::Type(const std::string& text) {
    if (focus) focus->Insert(text);
}

void PointerRouter::BeforeUpdate() {
    // Loops over a copy, since entries are erased on the way and handlers run in between.
    // HandleKey ignores key releases, so they are noticed here.
    for (const auto snapshot = heldByKey; const auto& [key, object] : snapshot) {
        if (Use<Input>().IsHeld(key)) continue;
        heldByKey.erase(key);
        if (object) Tell(object, &PointerHandler::OnPointerUp, FingerOn(*object));
    }
    // Repeated here because widgets can move under a pointer that rests.
    UpdateHover();
}

void PointerRouter::UpdateHover() {
    std::vector<Ref<Object>> now;
    const auto add = [&](Vec2 point) {
        Object* handler = HandlerAt(point);
        if (handler && std::find(now.begin(), now.end(), handler) == now.end()) now.emplace_back(handler);
    };
    const std::optional<Vec2> mouse = Use<Input>().Hover();
    // The mouse counts only while nothing is touching. A touch whose press was handed to a drag no
    // longer hovers.
    if (mouse && touches.empty()) add(*mouse);
    for (const auto& [index, touch] : touches) {
        if (touch.pressed) add(touch.position);
    }
    // The new list is stored before any handler runs. Comparing old with new tells each object
    // only of a change, and all exits come before the enters.
    const std::vector<Ref<Object>> before = std::exchange(hovered, now);
    for (const Ref<Object>& object : before) {
        if (std::find(now.begin(), now.end(), object) == now.end()) Tell(object, &PointerHandler::OnPointerExit);
    }
    for (const Ref<Object>& object : now) {
        if (std::find(before.begin(), before.end(), object) == before.end())
            Tell(object, &PointerHandler::OnPointerEnter);
    }
}

}  // namespace Engine
