#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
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
    Ref<DetailGroup> _group;
};

}  // namespace Engine
