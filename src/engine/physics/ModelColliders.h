#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class Model;

/// The solids of a model that are marked "collide", or the model's bounding box when it has none.
class ModelCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    std::vector<Shape> BuildShapes(Vec3 scale) const override;

    /// By default that of the ModelRenderer on the same object.
    Asset<Model> model;
};

/// The ground and the props of the Terrain on or above its object, which has to stand at the origin as that does.
class TerrainCollider : public Collider {
public:
    /// The index of the topmost coat of paint that more than half covers the point.
    int PaintAt(Vec3 point) const override;

private:
    std::vector<Shape> BuildShapes(Vec3 scale) const override;
};

/// The same terrain's unseen fence, apart so that it can be on a layer that stops vehicles but not shots.
class FenceCollider : public Collider {
    std::vector<Shape> BuildShapes(Vec3 scale) const override;
};

}  // namespace Engine
