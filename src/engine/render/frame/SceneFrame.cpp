#include "engine/render/frame/SceneFrame.h"

namespace Engine {

namespace {

/// Snapped to whole texels, so that the edges of shadows do not crawl as the view moves.
Mat4 SunProjection(Vec3 center, Vec3 toSun, const Quality& quality) {
    // Deep enough for a cliff well outside the map to shade it.
    const float depth = quality.shadowRange * 4;
    View sun{.position = toSun, .nearPlane = -depth, .farPlane = depth, .orthographicHeight = 2 * quality.shadowRange};
    sun.LookAt(Vec3(0));

    const float texel = sun.orthographicHeight / float(quality.shadowMapSize);
    sun.position = sun.rotation * (glm::round(glm::conjugate(sun.rotation) * center / texel) * texel);
    return sun.WorldToClip();
}

}  // namespace

SceneFrame BeginSceneFrame(const View& view, const Lighting& lighting, const Quality& quality, Vec3 shadowCenter) {
    SceneFrame frame{DrawQueue(DrawQueue::Pass::Color, view, view.WorldToClip(), quality, lighting)};
    if (quality.shadowMapSize > 0) {
        frame.shadows.emplace(DrawQueue::Pass::Shadow, view, SunProjection(shadowCenter, lighting.toSun, quality),
                              quality, lighting);
    }
    return frame;
}

}  // namespace Engine
