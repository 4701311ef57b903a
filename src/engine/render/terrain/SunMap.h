#pragma once

#include "engine/render/terrain/Landscape.h"

namespace Engine {

/// The shadows of a landscape, worked out once: for each ray of the sun, the height at which it first meets something.
class SunMap {
public:
    SunMap(const Landscape& landscape, Vec3 toSun);

    /// From 0 in full shadow to 1 in the open, evened out over about `blur` metres.
    float At(Vec3 point, float blur) const;
    /// How much of the sky the ground sees: less close to a prop.
    float OpennessAt(Vec2 point) const { return 1 - _crowding.Sample(point); }

private:
    Vec2 _slant;  ///< How far a ray moves sideways for each metre that it climbs.
    ValueGrid _heights;
    ValueGrid _crowding;
};

}  // namespace Engine
