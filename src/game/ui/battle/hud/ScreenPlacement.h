#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

// What the widgets that follow something in the arena have in common.

/// Their order in the late update, so that they do not trail the camera by a frame.
inline constexpr int AfterCameraOrder = 10;

/// Markers keep this share of the screen between themselves and its edges.
inline constexpr float MarkerMargin = 0.05f;

/// Drops the screen point's depth, which means nothing to a widget.
inline void PlaceOnScreen(Object& widget, Vec2 screenPoint) {
    widget.SetPosition({screenPoint, 0});
}

/// A point behind the camera is mirrored to half its depth in front, where it projects to the side that it lies on.
Vec3 CalculateWorldPosition(Vec3 position, const Camera& camera);

/// The rotation of an arrow that is drawn pointing up, to have it point along a heading as the camera sees it.
Vec3 ArrowRotation(float heading, const Camera& camera);
Vec3 ArrowRotation(Vec3 target, const Camera& camera);

}  // namespace Quorval
