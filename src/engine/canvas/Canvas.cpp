/*
 * Enters itself with CanvasSystem on creation rather than on enabling; the system asks each time
 * whether it is running.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Fields.h"

namespace Engine {

const Registered<Canvas> canvasType;

void Canvas::Describe(Fields& fields) {
    fields.Optional("order", order);
}

void Canvas::OnCreate() {
    WidgetPart::OnCreate();
    Use<CanvasSystem>().Add(*this);
}

}  // namespace Engine
