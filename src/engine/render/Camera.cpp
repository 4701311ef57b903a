/*
 * Chooses the main camera and converts points between the world, the viewport and the screen.
 * Enabled cameras share one list, kept in the order of enabling, from which Main picks. World
 * points pass through the camera's own axes and the span of the view at their depth, and the
 * screen methods wrap the viewport ones by the window's screen size.
 */
#include "engine/render/Camera.h"

#include "engine/render/Window.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<Camera> registered;

struct EnabledCameras : Module {
    std::vector<Ref<Camera>> inOrder;
};

/// The metres that the view spans at a depth.
Vec2 SpanAt(const View& view, float depth) {
    return Vec2(view.aspect, 1) * view.HeightAt(depth);
}

}  // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const auto& camera : Use<EnabledCameras>().inOrder) {
        // The >= lets a later camera win a tie: of priorities 1, 3 and 3 the last is taken.
        if (camera && (!main || camera->priority >= main->priority)) main = camera.Get();
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("nearPlane", nearPlane);
    fields.Optional("farPlane", farPlane);
    fields.Optional("orthographicHeight", orthographicHeight);
    fields.Optional("priority", priority);
    fields.Optional("hiddenLayers", hiddenLayers);
}

void Camera::OnEnable() {
    Use<EnabledCameras>().inOrder.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<EnabledCameras>().inOrder, this);
}

View Camera::GetView() const {
    const Vec2 size = Use<Window>().Size();
    return {Self().Position(), Self().Rotation(),  fieldOfView,   size.x / size.y, nearPlane,
            farPlane,          orthographicHeight, propClearance, propClearLine};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Self().DirectionToLocal(point - Self().Position());
    // Keeps the division finite for points level with the camera. The z returned is still the true
    // depth.
    const float depth = std::abs(local.z) < 1e-4f ? 1e-4f : local.z;
    return {Vec2(local) / SpanAt(GetView(), depth) + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Use<Window>().ScreenSize(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport: (0.5, 0.5) has no offset, so it lies straight ahead at depth z.
    return Self().Position() + Self().DirectionToWorld({(Vec2(point) - 0.5f) * SpanAt(GetView(), point.z), point.z});
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Dividing z by 1 leaves the depth unchanged.
    return ViewportToWorld(point / Vec3(Use<Window>().ScreenSize(), 1));
}

Ray Camera::ViewportRay(Vec2 point) const {
    const Vec3 origin = ViewportToWorld({point, nearPlane});
    // Two points at different depths give the direction with or without perspective.
    return {origin, Normalized(ViewportToWorld({point, nearPlane + 100}) - origin)};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(point / Use<Window>().ScreenSize());
}

}  // namespace Engine
