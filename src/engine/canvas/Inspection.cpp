/*
 * Answers what a player could see, tap or read of an object. TapPoint builds on VisibleRect, which
 * climbs the parents, while TextOf and FitOf ask the object's own enabled Text. Nothing is kept
 * between calls.
 */
#include "engine/canvas/Inspection.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"

namespace Engine::Inspection {

std::optional<Rect> VisibleRect(const Object& object) {
    const Widget* widget = object.Get<Widget>();
    if (!widget || !object.IsActiveInTree()) return std::nullopt;
    Rect visible = widget->ScreenRect().Intersection({Vec2(0), Screen::Size()});
    float alpha = 1;
    // The climb ends at the nearest enabled Canvas, whose own Group and Mask still count. Without
    // one it runs out of parents and yields nothing. Alphas multiply, so 0.5 under 0 is 0 and
    // hides the object.
    for (const Object* above = &object; above; above = above->Parent()) {
        ForEachEnabled<Group>(*above, [&](const Group& group) { alpha *= group.alpha; });
        if (HasEnabled<Mask>(*above)) visible = visible.Intersection(above->Require<Widget>().ScreenRect());
        if (alpha <= 0 || visible.Empty()) break;
        if (HasEnabled<Canvas>(*above)) return visible;
    }
    return std::nullopt;
}

std::optional<Vec2> TapPoint(const Object& object) {
    const std::optional<Rect> visible = VisibleRect(object);
    // Uses the middle of what is left, not of the widget: x from 0 to 100, masked to 60 to 100, is
    // tapped at 80.
    if (!visible || !Use<CanvasSystem>().Reaches(object, visible->Centre())) return std::nullopt;
    return visible->Centre();
}

std::optional<std::string> TextOf(const Object& object) {
    const Text* text = object.Get<Text>();
    return text && text->IsEnabled() ? std::optional{text->Shown()} : std::nullopt;
}

std::optional<TextFit> FitOf(const Object& object) {
    const Text* text = object.Get<Text>();
    const Widget* widget = object.Get<Widget>();
    if (!text || !text->IsEnabled() || !widget || text->Shown().empty()) return std::nullopt;
    const Text::Fit fit = text->FitIn(widget->ArrangedRect().Size());
    return TextFit{fit.size, text->look.size, fit.spills};
}

}  // namespace Engine::Inspection
