#pragma once

#include "engine/render/frame/DrawQueue.h"
#include "engine/render/terrain/SunMap.h"

namespace Engine {

/// Paints the whole ground into one texture, with the scenery's shadows, so that a pixel of ground costs two look-ups.
GroundTextures PaintGround(const Landscape& landscape, const SunMap& sun);

}  // namespace Engine
