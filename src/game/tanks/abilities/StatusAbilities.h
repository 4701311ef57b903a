#pragma once

#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/tanks/abilities/BaseActiveAbility.h"
#include "game/tanks/effects/ManagerFX.h"

namespace Quorval {

// The abilities that change their own tank while they last.

/// An ability that keeps the settings of its kind.
template <class KindSettings>
class ConfiguredAbility : public BaseActiveAbility {
public:
    void InitSettings(const ActiveAbilitySettings& values) override {
        BaseActiveAbility::InitSettings(values);
        settings = dynamic_cast<const KindSettings&>(values);
    }

protected:
    KindSettings settings;
};

/// Raises the top speed.
class ForsageActiveAbility : public ConfiguredAbility<ForsageActiveSettings> {
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override;

    int _effectId = ManagerFX::NoEffect;
};

/// Outlines every other tank through walls, for this player alone.
class XrayActiveAbility : public ConfiguredAbility<XrayActiveSettings> {
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override;
    Routine KeepOutlined();
    void SetOutlines(bool on);

    int _effectId = ManagerFX::NoEffect;
    RoutineHandle outlining;
};

/// Heals once a second while the tank stands still, and ends early when it is whole.
class RepairActiveAbility : public ConfiguredAbility<RepairActiveSettings> {
public:
    bool CanActivateAbility() const override { return BaseActiveAbility::CanActivateAbility() && IsDamaged(); }

private:
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override { healing.Stop(); }
    Routine Heal();
    bool IsDamaged() const;

    RoutineHandle healing;
};

/// Weakens the hits that the tank takes.
class ShieldActiveAbility : public ConfiguredAbility<ShieldActiveSettings> {
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override;

    int _effectId = ManagerFX::NoEffect;
};

/// Pins the tank down, and multiplies the damage of its shots.
class StationaryModeActiveAbility : public ConfiguredAbility<StationaryModeActiveSettings> {
public:
    float DamageBoost() const override { return settings.damageMod; }

private:
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override;
};

/// Makes the tank count as unseen for everybody else.
class HideActiveAbility : public BaseActiveAbility {
    void OnAbilityActivate() override;
    void OnAbilityDeactivate() override;
};

}  // namespace Quorval
