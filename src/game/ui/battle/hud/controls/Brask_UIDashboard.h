#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

class Brask_TankGunController;
class SpreadCrosshair;

/// Keeps the spread ring on what the player's gun points at, and shows the gun's reload.
class Brask_UIDashboard : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder; }

    void PlaceRing(const Brask_TankGunController& gun, float spreadDegrees, const Camera& camera);

    Ref<SpreadCrosshair> spreadCrosshair;
    /// The ring's radius at scale 1.
    float crosshairRadius = 50;
    /// Filled by the share of the reload that is left.
    std::vector<Ref<Image>> reloadImages;
};

}  // namespace Quorval
