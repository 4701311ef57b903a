#pragma once

#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/WidgetPart.h"
#include "engine/scene/Signal.h"

namespace Engine {

/// Something that the player operates. Whatever it is made of brightens under the mouse, sinks while it is pressed
/// and turns grey while it is not `interactable`.
class Control : public WidgetPart, public PointerHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return presses > 0; }

    void Prepare(Painter& painter, const Rect& rect) override;
    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }
    void OnPointerDown(const Finger&) override { ++presses; }
    void OnPointerUp(const Finger&) override { presses = std::max(presses - 1, 0); }
    void OnDisable() override;

    bool interactable = true;
    /// When off, it always looks the same.
    bool feedback = true;

protected:
    virtual bool Sinks() const { return true; }

private:
    bool hovered = false;
    int presses = 0;
};

}  // namespace Engine
