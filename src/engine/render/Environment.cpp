/*
 * Holds the light, fog and sky settings of a scene and hands them to the renderer as a Lighting
 * and an adjusted Quality. The environment enabled last is remembered in one shared reference, and
 * the sky is submitted only by that one.
 */
#include "engine/render/Environment.h"

#include "engine/render/frame/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<Environment> registered;
Ref<Environment> current;

}  // namespace

Environment* Environment::Current() {
    // There is no falling back to an environment enabled earlier: once the last one stops running,
    // the result is null.
    return current && current->IsRunning() ? current.Get() : nullptr;
}

void Environment::Describe(Fields& fields) {
    fields.Optional("sunHeading", sunHeading);
    fields.Optional("sunElevation", sunElevation);
    fields.Optional("sunLight", sunLight);
    fields.Optional("skyLight", skyLight);
    fields.Optional("bounceLight", bounceLight);
    fields.Optional("fog", fog);
    fields.Optional("fogRange", fogRange);
    fields.Optional("fogLimit", fogLimit);
    fields.Optional("shadowRange", shadowRange);
    fields.Optional("sky", sky);
}

void Environment::OnEnable() {
    Drawable::OnEnable();
    current = this;
}

Lighting Environment::GetLighting() const {
    return {FromEuler(-sunElevation, sunHeading, 0) * Axis::Forward,
            sunLight.ToVec4(),
            skyLight.ToVec4(),
            bounceLight.ToVec4(),
            fog.ToVec4(),
            fogRange.x,
            fogRange.y,
            fogLimit};
}

Quality Environment::Adjust(Quality quality) const {
    if (shadowRange) {
        quality.shadowRange = *shadowRange;
        // A quality without a shadow map, size 0, gets one of 1024 here, while a size of 2048
        // stays.
        quality.shadowMapSize = std::max(quality.shadowMapSize, 1024);
    }
    return quality;
}

void Environment::Submit(DrawQueue& queue) {
    if (!sky || queue.pass != DrawQueue::Pass::Color || this != Current()) return;
    const bool coarse = queue.quality.detailReach <= 1;
    MeshPtr& mesh = _skyMeshes[coarse];
    // Built at the first draw that needs this detail, then kept.
    if (!mesh) mesh = std::make_shared<Mesh>(sky->Build(queue.lighting, coarse));
    queue.Add({.mesh = mesh,
               .material = {.twoSided = true},
               .matrix = Compose(queue.view.position, {}, Vec3(queue.view.farPlane * 0.97f)),
               .unlit = true,
               .fogged = false,
               .stage = DrawStage::Sky});
}

}  // namespace Engine
