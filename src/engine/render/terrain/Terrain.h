#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/terrain/Landscape.h"

namespace Engine {

/// Draws a landscape. It lies at the world's origin, whatever the pose of its object.
class Terrain : public Drawable {
public:
    Terrain();
    ~Terrain() override;

    /// The one enabled last, or null.
    static Terrain* Current();

    Asset<Landscape> landscape;

    /// The height of the ground under or over a point.
    float HeightAt(Vec3 point) const { return landscape->ground.HeightAt({point.x, point.z}); }
    Vec3 NormalAt(Vec3 point) const { return landscape->ground.NormalAt({point.x, point.z}); }
    /// How much of the sun gets past the scenery, for drawing.
    float SunAt(Vec3 point);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void Submit(DrawQueue& queue) override;

private:
    struct Baked;

    Baked& Bake();

    std::unique_ptr<Baked> _baked;
};

}  // namespace Engine
