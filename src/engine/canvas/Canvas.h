#pragma once

#include "engine/canvas/WidgetPart.h"

namespace Engine {

/// The top of a tree of widgets that is drawn over the 3D scene. A canvas inside another is a layer of its own: it
/// keeps its place in the layout but escapes the masks and groups above it.
class Canvas : public WidgetPart {
public:
    void Describe(Fields& fields) override;

    /// Higher is in front.
    int order = 0;

private:
    void OnCreate() override;
};

}  // namespace Engine
