#pragma once

#include "game/tanks/abilities/StatusAbilities.h"

namespace Quorval {

/// Leaves a hovering turret above the place where the tank stands, for as long as the ability lasts.
class AutoTurretActiveAbility : public ConfiguredAbility<AutoTurretActiveSettings> {
public:
    std::optional<AbilityShots> Shots() const override;

private:
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override;

    Ref<Object> turret;
};

}  // namespace Quorval
