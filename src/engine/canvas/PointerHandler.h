#pragma once

#include "engine/input/Finger.h"

namespace Engine {

/// Makes a behaviour's widget answer the pointer. An event goes to the nearest object with a handler, at or above the
/// widget that was hit.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const Finger&) {}
    /// Follows every OnPointerDown, wherever the finger lifts, or as soon as a scroll view takes the finger over.
    virtual void OnPointerUp(const Finger&) {}
    /// The finger lifted on the widget on which it went down.
    virtual void OnClick(const Finger&) {}
};

/// Makes a behaviour's widget follow drags that start on it or on anything below it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Declining passes the drag to the next handler above.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const Finger&) {}
    virtual void OnDrag(const Finger&) {}
    virtual void OnDragEnd(const Finger&) {}
    /// False passes the turn to the next handler above.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace Engine
