#include "engine/render/ModelRenderer.h"

#include "engine/render/DetailGroup.h"
#include "engine/render/effects/GroundPatch.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

const Registered<ModelRenderer> registered;
/// Below these shares of the screen's height a model is not worth a draw call.
constexpr float SmallestAlone = 0.006f;
constexpr float SmallestInGroup = 0.018f;
/// Enough for all levels of a few pieces; past it the oldest choices go.
constexpr std::size_t FrontsKept = 16;
/// Below this a mesh has too few triangles to be worth choosing among.
constexpr std::size_t FewestToChoose = 48;

}  // namespace

void ModelRenderer::Describe(Fields& fields) {
    fields.Optional("model", model);
    fields.Optional("piece", piece);
    fields.Optional("tint", tint);
    fields.Optional("textureOffset", textureOffset);
    fields.Optional("unlit", unlit);
    fields.Optional("fog", fog);
    fields.Optional("castsShadow", castsShadow);
    fields.Optional("blobShadow", blobShadow);
}

void ModelRenderer::OnCreate() {
    OnParentChanged();
    if (model && !model->HasPiece(piece)) {
        model = nullptr;
        throw ContentError(Self().Path() + ": the model has no piece \"" + piece + "\"");
    }
}

void ModelRenderer::OnParentChanged() {
    _group = Self().GetAbove<DetailGroup>();
}

Bounds ModelRenderer::WorldBounds() const {
    return model ? model->GetBounds(piece).Transformed(Self().WorldMatrix()) : Bounds{};
}

std::vector<DrawItem> ModelRenderer::Items(const DrawQueue& queue) {
    const Bounds bounds = WorldBounds();
    const float size = 2 * bounds.Radius();
    const float height = queue.ScreenHeight(bounds.Center(), size) * queue.quality.detailReach;
    if (!queue.Sees(bounds) || height < (_group ? SmallestInGroup : SmallestAlone)) return {};
    const auto level = _group ? _group->Level(queue)
                              : DetailGroup::LevelFor(queue, bounds.Center(), size, DetailGroup::DefaultHeights);
    if (!level) return {};

    // A group is lit as one, or a turret could stand in the sun on a hull in the shade.
    const Vec3 litAt = _group ? _group->Self().Position() + Axis::Up : bounds.Center();
    const float sun = queue.terrain ? queue.terrain->SunAt(litAt) : 1;
    std::vector<DrawItem> items;
    for (const Surface& surface : model->Surfaces(*level, piece)) {
        DrawItem item{surface.mesh, surface.material, Self().WorldMatrix(), tint.ToVec4(), textureOffset, sun, unlit,
                      fog};
        item.faces = FacingFaces(surface, queue, bounds);
        items.push_back(std::move(item));
    }
    return items;
}

MeshPtr ModelRenderer::FacingFaces(const Surface& surface, const DrawQueue& queue, const Bounds& bounds) {
    if (queue.pass != DrawQueue::Pass::Color || surface.material.twoSided || surface.material.blend != Blend::Opaque ||
        surface.mesh->TriangleCount() < FewestToChoose)
        return nullptr;
    auto found = std::ranges::find(_fronts, surface.mesh, &std::pair<MeshPtr, FrontFaces>::first);
    if (found == _fronts.end()) {
        if (_fronts.size() >= FrontsKept) _fronts.erase(_fronts.begin());
        found = _fronts.emplace(_fronts.end(), surface.mesh, FrontFaces(surface.mesh));
    }
    // The choice is made in the mesh's own frame, in which the eye moves as the object does.
    const Mat4& matrix = Self().WorldMatrix();
    const Vec3 eye = Vec3(glm::inverse(matrix) * Vec4(queue.view.position, 1));
    const float scale = std::max(glm::length(Vec3(matrix[0])), 1e-3f);
    return found->second.Facing(eye, FacingMargin(bounds, queue.view.position) / scale);
}

void ModelRenderer::Submit(DrawQueue& queue) {
    if (queue.pass == DrawQueue::Pass::Shadow && !castsShadow) return;
    const auto items = Items(queue);
    for (const DrawItem& item : items) queue.Add(item);
    if (blobShadow && !items.empty() && queue.quality.shadowMapSize == 0)
        AddBlobShadow(queue, model->GetBounds(piece), Self().WorldMatrix(), tint.a);
}

}  // namespace Engine
