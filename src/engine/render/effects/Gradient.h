#pragma once

#include "engine/core/Color.h"
#include "engine/core/Json.h"

#include <vector>

namespace Engine {

/// Colours at even steps from 0 to 1. In content: one colour, or a list.
struct Gradient {
    std::vector<Color> stops{Color{}};

    void Read(const Json& json);
    Color At(float share) const;
};

/// A value picked at random. In content: one number, or `[least, most]`.
struct Span {
    float least = 0;
    float most = least;

    void Read(const Json& json);
    float Pick() const;
};

}  // namespace Engine
