#pragma once

#include "engine/core/Math.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI::MathExt {

/// The heading from one point to another in degrees: +z is 0 and +x is 90. Heights are ignored.
float CalculateHorizontalAngle(Vec3 pos1, Vec3 pos2);

/// The turn between two angles, in -180..180. A half turn keeps its sign; an angle that is not finite gives 0.
float GetDeltaAngle(float fromAngle, float toAngle);

}  // namespace QuorvalDI::MathExt
