/*
 * Turns a JSON description of a model into a picture: `Draw` poses the model, asks `Frame` for a
 * camera that fits it, and renders one scene frame into a texture. `Frame` fits by trial,
 * projecting the model's vertices and correcting the aim and distance. The heading turns the model
 * while the pitch tilts the camera, so the studio light stays put as the heading changes.
 */
#include "engine/render/Portrait.h"

#include "engine/render/Graphics.h"
#include "engine/render/effects/GroundPatch.h"
#include "engine/render/frame/SceneFrame.h"
#include "engine/render/model/JsonFields.h"
#include "engine/render/model/ModelReader.h"

namespace Engine {

using namespace JsonFields;

namespace {

Lighting StudioLight() {
    return {.toSun = glm::normalize(Vec3(-0.55f, 0.8f, -0.4f)),
            .sun = {0.74f, 0.67f, 0.55f},
            .sky = {0.62f, 0.68f, 0.8f},
            .bounce = {0.4f, 0.4f, 0.45f},
            .fogLimit = 0};
}

}  // namespace

Portrait::Portrait(const Json& json)
    : _model(ReadModel(json["model"])),
      _heading(Get(json, "heading", 130.0f)),
      _pitch(Get(json, "pitch", 18.0f)),
      _fieldOfView(Clamp(Get(json, "fieldOfView", 22.0f), 1, 120)),
      _fill(std::max(Get(json, "fill", 0.92f), 0.05f)),
      _shadow(Get(json, "shadow", true)) {
    ExpectKeys(json, {"model", "size", "heading", "pitch", "fieldOfView", "fill", "shadow"});
    _size = glm::max(Get(json, "size", Vec2(256)), 1.0f);
}

// Gives a view whose picture is filled to the share `_fill` along the tighter of its two
// directions, for a model already turned by `pose`.
View Portrait::Frame(const Mat4& pose, float aspect) const {
    const Bounds bounds = _model->GetBounds().Transformed(pose);
    // The floor keeps the distance and the near plane above zero for a model without extent.
    const float radius = std::max(bounds.Radius(), 0.01f);
    View view{.rotation = FromEuler(_pitch, 0, 0), .fieldOfView = _fieldOfView, .aspect = aspect};
    // Left in the model's own space, because `toClip` below already contains the pose.
    const Bounds foot = _model->GetBounds(Model::Body);
    Vec3 target = bounds.Center();
    float distance = 3 * radius / view.HeightAt(1) + radius;
    // Perspective changes the outline as the view closes in, so the fit is repeated until it has settled.
    for (int round = 0; round < 5; ++round) {
        view.position = target - view.Forward() * distance;
        const Mat4 toClip = view.WorldToClip() * pose;
        Bounds seen;
        // Vertices are projected rather than the corners of the bounds, which would leave a loose
        // margin round a slanting or round model.
        for (const Surface& surface : _model->Surfaces(0)) {
            for (const Vertex& vertex : surface.mesh->vertices) {
                const Vec4 clip = toClip * Vec4(vertex.position, 1);
                seen.Add(Vec3(clip) / clip.w);
            }
        }
        // The shadow spreads a little beyond the model's foot, and should not be cut off at the picture's edge.
        for (int corner = 0; _shadow && corner < 4; ++corner) {
            // The two bits of `corner` choose the x and z sides, so 0 to 3 visit the four corners
            // at the foot's lowest height.
            const Vec4 clip = toClip * Vec4(corner % 2 ? foot.max.x : foot.min.x, foot.min.y,
                                            corner / 2 ? foot.max.z : foot.min.z, 1);
            seen.Add(Vec3(clip) / clip.w);
        }
        // Clip coordinates run from -1 to 1, so half the visible height turns them into world
        // units: a centre at y 0.2 with 10 units visible moves the target up by 1.
        target +=
            (view.Right() * (seen.Center().x * aspect) + view.Up() * seen.Center().y) * (view.HeightAt(distance) / 2);
        // The whole picture spans 2 in clip coordinates. An outline 1.0 across with a fill of 0.92
        // gives 1 / 1.84, so the camera closes in to about 0.54 of its distance.
        distance *= std::max(seen.Size().x, seen.Size().y) / (2 * _fill);
    }
    // The last round moved the target and the distance after placing the camera, so it is placed
    // once more.
    view.position = target - view.Forward() * distance;
    view.nearPlane = std::max(distance - 2 * radius, 0.05f * radius);
    view.farPlane = distance + 2 * radius;
    return view;
}

TexturePtr Portrait::Draw(glm::ivec2 pixels) const {
    const Mat4 pose = glm::mat4_cast(FromEuler(0, _heading, 0));
    const View view = Frame(pose, float(pixels.x) / float(pixels.y));
    const Bounds bounds = _model->GetBounds().Transformed(pose);
    Quality quality = QualityLevels.front();
    quality.shadowMapSize = 512;
    quality.fineFiltering = true;
    quality.shadowRange = bounds.Radius() * 1.25f;

    SceneFrame frame = BeginSceneFrame(view, StudioLight(), quality, bounds.Center());
    for (const Surface& surface : _model->Surfaces(0)) {
        const DrawItem item{.mesh = surface.mesh, .material = surface.material, .matrix = pose};
        frame.color.Add(item);
        // Added whatever `_shadow` says: that switch governs only the blob on the ground and the
        // room `Frame` keeps for it.
        frame.shadows->Add(item);
    }
    if (_shadow) AddBlobShadow(frame.color, _model->GetBounds(Model::Body), pose);
    return Use<Graphics>().DrawToTexture(frame, pixels);
}

}  // namespace Engine
