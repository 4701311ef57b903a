#pragma once

#include <vector>

#include "game/framework/core/DIBehaviour.h"
#include "game/framework/widgets/ProgressBar.h"
#include "game/ui/battle/hud/health/IStateIcons.h"

namespace Quorval {

class EnemyStateIndicator;

/// A tank's bars of hit points and armour, with a row of icons for the states that it is in.
class HealthWidget : public DIBehaviour, public IStateIcons {
public:
    void Describe(Fields& fields) override;

    void AddEnemyStateIndicator(float seconds, std::string_view iconName) override;
    void RemoveEnemyStateIndicator(EnemyStateIndicator& indicator);

    Ref<ProgressBar> progressBar;

protected:
    struct Points {
        int current = 0;
        int maximum = 0;

        float Share() const;
        bool operator==(const Points&) const = default;
    };

    // Each gives false, and leaves its bar alone, when nothing has changed.
    bool SetHitPointValue(Points hitPoints);
    bool SetArmorPointValue(Points armorPoints);

    void onAppInitialized() override;

private:
    Ref<ProgressBar> armorProgressBar;
    Asset<Template> stateTemplate;
    Ref<Object> statesRoot;

    std::vector<Ref<EnemyStateIndicator>> _enemyStateIndicators;
    Points _lastHitPoints;
    Points _lastArmorPoints;
};

}  // namespace Quorval
