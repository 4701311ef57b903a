#pragma once

#include "engine/render/model/Mesh.h"

#include <optional>

namespace Engine {

/// Every solid is made this way: rings with equally many corners, and a skin from each ring to the next.
struct Loft {
    using Ring = std::vector<Vec3>;

    std::vector<Ring> rings;
    bool capStart = true;
    bool capEnd = true;
};

struct Pigment {
    Vec4 color{1};
    float glow = 0;
    float shine = 0;
};

/// How the skin of a loft is coloured.
struct Paint {
    std::vector<Pigment> bands{Pigment{}};  ///< Taken in turn from ring to ring.
    std::vector<Pigment> stripes;           ///< Taken in turn round the rings, in place of `bands`.
    std::optional<Pigment> top;             ///< For faces that look up.
    float shade = 0;                        ///< Darkens towards the bottom.
    float fade = 0;                         ///< Takes alpha away towards the top.
    float vary = 0;                         ///< Makes each face a little lighter or darker.
    bool smooth = false;                    ///< Rounds off the light across shallow edges.
    Vec2 tiles{1, 1};                       ///< Repeats of the picture round the rings and along them.
    int seed = 0;
};

/// The loft's triangles, facing outwards whichever way its rings run. One ring alone is a face looking along its axis.
Mesh Skin(const Loft& loft, const Paint& paint);

}  // namespace Engine
