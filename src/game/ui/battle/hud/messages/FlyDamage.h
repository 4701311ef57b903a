#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

/// A damage figure that rises from the place of a hit and fades.
class FlyDamage : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Vec3 worldPosition, int damage, bool isCritical, bool isReducedDamage);

private:
    int Order() const override { return AfterCameraOrder; }
    void OnLateUpdate() override;
    void UpdatePosition();

    Ref<Text> damageText;
    Ref<Image> _criticalIcon;
    Color _criticalHitColor;
    float _criticalHitFontSize = 40;
    Color _reduceHitColor;
    /// Metres a second.
    float speedUp = 10;
    float lifeTime = 2;

    Vec3 _worldPosition{0};
};

}  // namespace Quorval
