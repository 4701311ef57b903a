#pragma once

#include "engine/render/Picture.h"

namespace Engine {

enum class Blend { Opaque, Alpha, Additive };

/// How a mesh's triangles are filled. Colour, glow and shine are in the vertices.
struct Material {
    PicturePtr picture;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    Vec2 scroll{};  ///< Picture widths a second.

    bool operator==(const Material&) const = default;
};

}  // namespace Engine
