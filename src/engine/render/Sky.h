#pragma once

#include "engine/core/Color.h"
#include "engine/render/frame/Lighting.h"
#include "engine/render/model/Mesh.h"

namespace Engine {

class Fields;

/// What lies beyond the fog: a gradient from the fog's colour up to `zenith`, the sun, clouds and far mountains.
struct Sky {
    struct Ridge {
        Color color;
        float height = 5;  ///< Degrees above the horizon.
        Vec2 headings{0, 360};

        void Describe(Fields& fields);
    };

    Color zenith{0.25f, 0.5f, 0.85f};
    Color middle{0.55f, 0.75f, 0.95f};
    Color glow{1, 0.95f, 0.8f, 0.6f};  ///< Round the sun; alpha is its strength.
    Color cloud;
    Color cloudShade{0.8f, 0.85f, 0.93f};
    int clouds = 14;
    std::vector<Ridge> ridges;  ///< Farthest first.

    void Describe(Fields& fields);
    /// Of radius 1, to be drawn in order without depth. A coarse sky has half the triangles.
    Mesh Build(const Lighting& lighting, bool coarse = false) const;
};

}  // namespace Engine
