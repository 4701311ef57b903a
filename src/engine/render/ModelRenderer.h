#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/model/FrontFaces.h"
#include "engine/render/model/Model.h"

namespace Engine {

class DetailGroup;
struct DrawItem;

/// Draws a model, or one piece of it, at its object's pose. Disable it to hide the model.
class ModelRenderer : public Drawable {
public:
    ModelPtr model;
    std::string piece;  ///< Empty draws the whole model.
    Color tint;         ///< Multiplies the model's colours; alpha below 1 makes it see-through.
    Vec2 textureOffset{0};
    bool unlit = false;
    bool fog = true;
    bool castsShadow = true;
    /// Where there is no shadow map, lays a soft shadow of the piece's size on the ground. One for a vehicle is enough.
    bool blobShadow = false;

    Bounds WorldBounds() const;
    /// What it would draw in this view.
    std::vector<DrawItem> Items(const DrawQueue& queue);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnParentChanged() override;
    void Submit(DrawQueue& queue) override;

private:
    /// The triangles of `mesh` that face the eye, if it has a back that may be left out.
    MeshPtr FacingFaces(const Surface& surface, const DrawQueue& queue, const Bounds& bounds);

    Ref<DetailGroup> _group;
    /// Of each mesh drawn lately, what faces the eye. Kept for this object, since it moves on its own.
    std::vector<std::pair<MeshPtr, FrontFaces>> _fronts;
};

}  // namespace Engine
