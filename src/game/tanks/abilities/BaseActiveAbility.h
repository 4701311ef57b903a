#pragma once

#include <optional>

#include "game/data/types/TankTypes.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

struct ActiveAbilitySettings;
struct SpecialBulletParams;

/// The shots of an ability's own, as far as they matter to what its tank could deal.
struct AbilityShots {
    const SpecialBulletParams* shot = nullptr;
    /// The most hits on one target that one use brings.
    float hits = 1;
    /// They leave from the tank's gun, whose damage multiplier they take.
    bool fromGun = true;
};

/// The timing of one of a tank's abilities: ready, then active for its duration, and ready again when its reload,
/// which counts from the activation, is over. It sits on a child of the tank and acts only on the player's own client.
class BaseActiveAbility : public DIBehaviour {
public:
    using AbilityTypes = Quorval::AbilityTypes;

    void OnDestroy() override;

    /// The settings are of the class that belongs to the ability's kind.
    virtual void InitSettings(const ActiveAbilitySettings& settings);
    /// Whatever it needs besides being reloaded.
    virtual bool CanActivateAbility() const;
    /// From 0 at the activation to 1 when it is ready.
    virtual float GetReloadingProgress() const;
    /// What it fires, if anything.
    virtual std::optional<AbilityShots> Shots() const { return std::nullopt; }
    /// The multiplier that it lends the damage of the tank's gun while it lasts.
    virtual float DamageBoost() const { return 1; }

    /// False when it did not start.
    bool ActivateAbility();
    /// Ends the effect early, and the reload as much earlier.
    void StopAbility();
    /// The seconds left of the effect, and of the reload.
    float GetRemainedTime() const { return SecondsLeftOf(durationTime); }
    float GetReloadingRemainedTime() const { return SecondsLeftOf(reloadTime); }

    /// Its place in the tank's list.
    int index = 0;
    AbilityTypes abilityType = AbilityTypes::ThroughShot;
    float reloadTime = 10;
    float durationTime = 10;

protected:
    virtual void OnAbilityActivate() {}
    /// Once for each activation, also when the tank goes while the effect lasts.
    virtual void OnAbilityDeactivate() {}
    virtual void OnAbilityReady() {}

    Object& Tank() const { return *Self().Parent(); }

private:
    Routine RunCycle();
    void EndEffect();
    float SecondsLeftOf(float period) const;

    bool _inited = false;
    std::optional<double> _activateTime;
    /// Activations whose effect has not ended yet.
    int activeCount = 0;
};

}  // namespace Quorval
