#pragma once

#include "engine/canvas/Text.h"
#include "game/ui/battle/hud/health/HealthWidget.h"

namespace Quorval {

class BaseDamageHandler;

/// The player's own hit points and armour, as bars and figures.
class PlayerHealthWidget : public HealthWidget {
public:
    void Describe(Fields& fields) override;

    void SetValue(int hitPoints, int maxHitPoints, int armorPoints, int maxArmorPoints);

private:
    void onAppInitialized() override;
    void OnHealthPointsChange(BaseDamageHandler* handler);
    void ShowOurTank();
    std::string Figures(Points points) const;

    Ref<Text> healthPointsText;
    Ref<Text> armorPointsText;
    int fontSizeCurrentHealth = 70;
    int fontSizeMaxHealth = 50;
};

}  // namespace Quorval
