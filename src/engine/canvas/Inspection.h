#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Object;

/// What a player would see of a widget.
namespace Inspection {

/// The part of the object's widget that is on the screen and inside the masks above it. Nothing when it is not a
/// widget on a canvas, or is inactive, faded out, scaled to nothing or out of sight. It may still be covered.
std::optional<Rect> VisibleRect(const Object& object);
inline bool IsShowing(const Object& object) {
    return VisibleRect(object).has_value();
}
/// The middle of the visible part, if the object is showing and a finger put there would reach it.
std::optional<Vec2> TapPoint(const Object& object);
/// The words of the object's own Text, without tags.
std::optional<std::string> TextOf(const Object& object);
/// How the object's own Text fits its widget as last arranged.
struct TextFit {
    float size = 0;
    /// What its style asks for.
    float wanted = 0;
    bool spills = false;
};
std::optional<TextFit> FitOf(const Object& object);

}  // namespace Inspection
}  // namespace Engine
