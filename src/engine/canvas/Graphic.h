#pragma once

#include "engine/canvas/WidgetPart.h"
#include "engine/core/Color.h"
#include "engine/scene/Tween.h"

namespace Engine {

/// Something that a widget shows, in a colour.
class Graphic : public WidgetPart {
public:
    Tween FadeTo(float alpha, float seconds);
    Tween TintTo(Color target, float seconds);

    Color color;
};

}  // namespace Engine
