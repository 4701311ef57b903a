#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/frame/Material.h"

namespace Engine {

/// A picture that lies on the terrain under its object (a scorch mark, a ring), or flat at the object without one.
class Decal : public Drawable {
public:
    PicturePtr picture;
    Vec2 size{4, 4};
    Color color;
    Blend blend = Blend::Alpha;
    float life = 0;  ///< Seconds from being enabled until it has faded away; 0 stays.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Submit(DrawQueue& queue) override;

private:
    float _enabledAt = 0;
};

}  // namespace Engine
