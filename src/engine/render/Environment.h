#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sky.h"
#include "engine/render/frame/Quality.h"

#include <optional>

namespace Engine {

/// A scene's light, fog and sky. Without a sky the background is the colour of the fog.
class Environment : public Drawable {
public:
    /// The one enabled last, or null.
    static Environment* Current();

    float sunHeading = 320;  ///< The direction in which the sun stands.
    float sunElevation = 48;
    Color sunLight{0.66f, 0.59f, 0.47f};
    Color skyLight{0.6f, 0.66f, 0.78f};
    Color bounceLight{0.42f, 0.39f, 0.38f};
    Color fog{0.055f, 0.086f, 0.13f};
    Vec2 fogRange{1000, 2000};
    float fogLimit = 1;
    /// For a small scene: metres that the shadow map reaches. Such a scene has one at the lowest quality too.
    std::optional<float> shadowRange;
    std::optional<Sky> sky;

    Lighting GetLighting() const;
    Quality Adjust(Quality quality) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Submit(DrawQueue& queue) override;

private:
    std::array<MeshPtr, 2> _skyMeshes;  ///< Fine, and coarse for the lowest quality.
};

}  // namespace Engine
