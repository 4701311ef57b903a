#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

// What the widgets of the capture race have in common.

class CapturePoint;

/// From -1, when side 0 holds the point, to 1 for side 1.
float CaptureShare(const CapturePoint& point);

/// How fast a fill must move to cover `gap` before the point's next step, and never slower than the point itself.
float CatchUpSpeed(float gap, int maxProgress);

/// Swells the object by `scaleDelta`, and back, in `seconds`.
void ScaleElement(Object& element, float scaleDelta, float seconds);

}  // namespace Quorval
