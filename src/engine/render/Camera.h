#pragma once

#include "engine/render/frame/View.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Looks along its object's forward axis. Of the enabled cameras, the one with the highest priority is drawn; among
/// equals, the one enabled last.
///
/// Viewport points run 0..1 and screen points are in screen units (see Window), both from the bottom left corner.
/// Their z is the depth along the view in metres, negative behind the camera.
class Camera : public Behaviour {
public:
    /// Null when no camera is enabled.
    static Camera* Main();

    float fieldOfView = 50;  ///< Vertical, in degrees.
    float nearPlane = 0.4f;
    float farPlane = 1200;
    float orthographicHeight = 0;  ///< Above 0: no perspective, and this many metres from bottom to top.
    /// See View; the line runs from the camera's position.
    float propClearance = 0;
    Vec3 propClearLine{0};
    int priority = 0;
    std::vector<int> hiddenLayers;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    View GetView() const;
    bool Shows(int layer) const { return std::ranges::find(hiddenLayers, layer) == hiddenLayers.end(); }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
