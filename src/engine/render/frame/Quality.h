#pragma once

#include <array>

namespace Engine {

/// What one graphics quality level spends.
struct Quality {
    int shadowMapSize;    ///< 0 leaves the shadows baked into the scenery, and blobs under what moves.
    float shadowRange;    ///< Metres from the middle of the shadow map to its edge.
    int samples;          ///< Multisampling; 0 is off.
    float detailReach;    ///< Scales the distances at which things turn coarse or vanish.
    float distantHeight;  ///< A group of models lower than this share of the view's height takes the distant level.
    float particleShare;  ///< The part of each emitter's particles that is made.
    int scenePixelLimit;  ///< In a larger window the 3D scene is drawn smaller and stretched; 0 is no limit.
    bool fineFiltering;   ///< Blends between mipmaps and softens the edges of shadows.
};

inline constexpr std::array<Quality, 3> QualityLevels{{
    {0, 40, 0, 1.0f, 0.25f, 0.6f, 1600 * 900, false},
    {2048, 60, 4, 2.2f, 0.12f, 1.0f, 0, true},
    {4096, 100, 4, 4.0f, 0.12f, 1.0f, 0, true},
}};

}  // namespace Engine
