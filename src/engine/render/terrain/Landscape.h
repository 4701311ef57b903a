#pragma once

#include "engine/core/Color.h"
#include "engine/render/model/ModelReader.h"
#include "engine/render/terrain/Areas.h"

namespace Engine {

/// Ground and all that stands still on it, read from `X.terrain.json` (docs/rendering.md). The same file always gives
/// the same landscape, and nothing here needs a graphics card.
struct Landscape {
    struct Prop {
        ModelPtr model;
        Mat4 matrix;
        float tone = 1;  ///< Makes this one a little lighter or darker than its kin.
    };

    struct Coat {
        RuleMask mask;
        Vec4 color;
    };

    /// Ground steeper than `slope` is drawn as rock, in bands by height.
    struct Cliffs {
        float slope = 90;
        std::vector<Color> colors{Color{}};
        float bandHeight = 6;
        PicturePtr picture;
        Vec2 pictureSize{40, 40};
    };

    struct Water {
        float level = 0;
        float depth = 4;  ///< Where the colour has turned from `shallow` to `deep`.
        Color shallow;
        Color deep;
        PicturePtr picture;
    };

    HeightField ground;
    std::vector<Prop> props;
    std::vector<Coat> coats;  ///< The paint of the ground, lowest first.
    Cliffs cliffs;
    std::optional<Water> water;
    std::vector<Vec2> fence;  ///< Corners of an unseen wall round the part that can be driven on.
    PicturePtr grain;         ///< Mid-grey detail laid over the paint.
    float grainSize = 12;

    /// Let go when no scene has wanted it for a while.
    static constexpr bool Unloads = true;
    /// For Resources; null when no terrain has that path.
    static std::shared_ptr<const Landscape> Load(const std::string& path);

    /// The solids that stop vehicles and shots, each a closed mesh: the props' colliders, then one for each
    /// side of the fence.
    std::vector<Mesh> Obstacles() const;
};

/// The ground is drawn in squares of this many cells, so a side holds a multiple of it.
inline constexpr int TerrainChunkCells = 16;

Landscape ReadLandscape(const Json& json);

}  // namespace Engine
