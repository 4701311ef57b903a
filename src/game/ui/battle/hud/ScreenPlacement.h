#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

// What the widgets that follow something in the arena have in common.

/// Their order in the late update, so that they do not trail the camera by a frame.
inline constexpr int AfterCameraOrder = 10;

/// Drops the screen point's depth, which means nothing to a widget.
inline void PlaceOnScreen(Object& widget, Vec2 screenPoint) {
    widget.SetPosition({screenPoint, 0});
}

/// The share of the screen's width and height that markers keep inside its edges.
inline constexpr float MarkerEdgeShare = 0.05f;

/// Where the marker of a point in the arena goes.
struct ScreenMark {
    Vec2 point;
    bool inView;
    /// It had to be moved to keep a margin from the screen's edge.
    bool atEdge;
};

/// Where a marker pinned to the margins goes, in shares of the screen's width and height.
struct Pinned {
    Vec2 point;
    /// It was put at a margin rather than where it is seen.
    bool atEdge;
};

/// Keeps a point seen at `seen` (shares of the screen) within the margins, and puts one behind the camera right at
/// them, on the sides of the screen that it projects to. Across, a point right at the far margin is taken to the edge
/// as well; up the screen, only one beyond it.
Pinned PinToMargins(Vec2 seen, bool behind);

/// Something beside or behind the camera is mirrored in front of it to half its depth, and the point that it projects
/// to is kept within the margins. Only what is in front of the camera is in view.
ScreenMark MarkOnScreen(Vec3 position, const Camera& camera);

/// As `MarkOnScreen`, except that something behind the camera is pinned to the margins on both axes: to the corner on
/// the sides of the screen that it projects to.
ScreenMark PinOnScreen(Vec3 position, const Camera& camera);

/// The rotation of an arrow that is drawn pointing up, to have it point along a heading as the camera sees it.
Vec3 ArrowRotation(float heading, const Camera& camera);
Vec3 ArrowRotation(Vec3 target, const Camera& camera);

}  // namespace Quorval
