#pragma once

#include <optional>

#include "engine/core/Color.h"

namespace Engine {

class Fields;

/// A rounded, shaded rectangle. Lengths are canvas units.
struct BoxStyle {
    Color fill{};
    /// Makes the fill a gradient, downwards or, when `sideways`, to the right.
    std::optional<Color> fillEnd;
    bool sideways = false;
    float radius = 0;
    float border = 0;
    Color borderColor{};
    /// The lip under the face that makes a button stand out.
    float depth = 0;
    Color depthColor{0, 0, 0, 1};
    /// How bright the rim is; below zero the box looks sunken.
    float bevel = 0;
    /// The sheen on the upper half.
    float gloss = 0;
    float shadow = 0;
    float shadowDrop = 0;
    Color shadowColor{0, 0, 0, 0.45f};
    /// How far the top leans right, for each unit of height.
    float skew = 0;

    void Describe(Fields& fields);
    bool operator==(const BoxStyle&) const = default;
};

struct TextStyle {
    float size = 18;
    bool bold = false;
    /// Shows the text in capitals.
    bool upper = false;
    float lineSpacing = 1;
    float outline = 0;
    /// How far the shadow drops. It has the outline's colour.
    float shadow = 0;
    Color outlineColor{0.04f, 0.07f, 0.11f, 1};

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
