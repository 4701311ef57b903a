/*
 * Applies abilities that change the state of the tank or of what its player sees, and takes the
 * change back when they end. Activations can stack, and each is undone separately. Modifiers are
 * therefore set to fixed values and not multiplied, looping effects are started and stopped once
 * through a kept id, and hiding is counted. Repair and x-ray also run a routine of their own
 * beside the base class's timing.
 */
#include "game/tanks/abilities/StatusAbilities.h"

#include "engine/render/Outline.h"
#include "game/tanks/Match.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/effects/ManagerFX.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/tanks/weapons/BaseWeaponController.h"

namespace Quorval {
namespace {

constexpr float ExhaustFadeSeconds = 2;
/// The outline colours of a tank under the crosshair, and of one seen by x-ray.
constexpr int UsualColorIndex = 0;
constexpr int ShaderColorIndex = 1;

/// An activation that stacks on a running one keeps the effect that shows already.
void PlayOn(int& effectId, const Object& tank, EffectTypes effectType) {
    if (effectId != ManagerFX::NoEffect) return;
    effectId = ManagerFX::PlayEffect(effectType, tank.Position(), tank.Euler(),
                                     {.follow = NetView::IdOf(&tank), .loop = true});
}

/// The effect to stop, once: stacked activations end together.
int TakeEffect(int& effectId) {
    return std::exchange(effectId, ManagerFX::NoEffect);
}

}  // namespace

void ForsageActiveAbility::OnAbilityActivate() {
    // Set and not multiplied, so a second activation does not add speed, and resetting to 1 is
    // right however many have run.
    Tank().Require<Brask_TankController>().maxSpeedMod = settings.speedMod;
    PlayOn(_effectId, Tank(), settings.effectType);
}

void ForsageActiveAbility::OnAbilityDeactivate() {
    Tank().Require<Brask_TankController>().maxSpeedMod = 1;
    // The id is taken once for both calls; when stacked activations end, the later ones get
    // NoEffect here.
    const int effectId = TakeEffect(_effectId);
    ManagerFX::ClearTarget(effectId);
    ManagerFX::StopEffect(effectId, ExhaustFadeSeconds);
}

void XrayActiveAbility::OnAbilityActivate() {
    PlayOn(_effectId, Tank(), settings.effectType);
    // Stacked activations share one routine.
    if (!outlining.IsRunning()) outlining = Run(KeepOutlined());
}

void XrayActiveAbility::OnAbilityDeactivate() {
    // The routine must stop before the outlines are switched off, or it would switch them on again
    // in the next frame.
    outlining.Stop();
    ManagerFX::StopEffect(TakeEffect(_effectId));
    SetOutlines(false);
}

/// Every frame, since tanks come and go, and the crosshair switches off the outline of a tank that it leaves.
Routine XrayActiveAbility::KeepOutlined() {
    while (true) {
        SetOutlines(true);
        co_await EndOfFrame();
    }
}

void XrayActiveAbility::SetOutlines(bool on) {
    for (const Object* other : Match::Tanks()) {
        auto* outline = other->Get<Outline>();
        if (!outline || other == &Tank()) continue;
        outline->throughWalls = on;
        outline->colorIndex = on ? ShaderColorIndex : UsualColorIndex;
        // When x-ray ends, a tank that is still selected keeps its outline, now in the usual
        // colour.
        outline->SetEnabled(on || other->Require<BaseTankAnimation>().Selected());
    }
}

bool RepairActiveAbility::IsDamaged() const {
    return Tank().Require<TankDamageHandler>().IsHurt();
}

void RepairActiveAbility::OnAbilityActivate() {
    Tank().Require<PathTankController>().AddBlockController(durationTime, true, settings.effectType);
    // A stacked activation replaces the running routine; two at once would heal at double the
    // rate.
    healing.Stop();
    healing = Run(Heal());
}

Routine RepairActiveAbility::Heal() {
    auto& health = Tank().Require<TankDamageHandler>();
    // The first portion comes at once and then one each second, so an effect of 3 seconds heals at
    // 0, 1 and 2.
    while (GetRemainedTime() > 0 && IsDamaged()) {
        health.Heal({.damage = RoundToInt(settings.hpPerSecond), .sourceNetViewId = health.ViewId()});
        co_await Seconds(1);
    }
    // A tank that is whole after 4 of 10 seconds ends the effect there and has its reload finish 6
    // seconds sooner. Once the time has run out, this does nothing.
    StopAbility();
}

void ShieldActiveAbility::OnAbilityActivate() {
    PlayOn(_effectId, Tank(), settings.effectType);
    // The handler takes the reciprocal: an armorMod of 2 is passed as 0.5. It must not be zero.
    Tank().Require<TankDamageHandler>().SetArmorMod(1 / settings.armorMod);
}

void ShieldActiveAbility::OnAbilityDeactivate() {
    ManagerFX::StopEffect(TakeEffect(_effectId));
    Tank().Require<TankDamageHandler>().SetArmorMod(1);
}

void StationaryModeActiveAbility::OnAbilityActivate() {
    // The block is given its own duration, so the deactivation has only the damage to reset.
    Tank().Require<PathTankController>().AddBlockController(durationTime, true, settings.effectType);
    Tank().Require<BaseWeaponController>().globalDamageMod = settings.damageMod;
}

void StationaryModeActiveAbility::OnAbilityDeactivate() {
    Tank().Require<BaseWeaponController>().globalDamageMod = 1;
}

void HideActiveAbility::OnAbilityActivate() {
    // A count and not a flag: two stacked activations bring it up by 2, and their two
    // deactivations bring it back.
    Tank().Require<BaseTankAnimation>().ChangeHideCount(1);
}

void HideActiveAbility::OnAbilityDeactivate() {
    Tank().Require<BaseTankAnimation>().ChangeHideCount(-1);
}

}  // namespace Quorval
