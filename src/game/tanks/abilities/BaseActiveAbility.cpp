#include "game/tanks/abilities/BaseActiveAbility.h"

#include "engine/core/Clock.h"
#include "game/data/settings/ActiveAbilitySettings.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/tanks/Match.h"
#include "game/tanks/TankSpawnData.h"

namespace Quorval {

void BaseActiveAbility::InitSettings(const ActiveAbilitySettings& settings) {
    const auto data = TankSpawnData::Of(Self());
    abilityType = settings.abilityType;
    reloadTime = data ? data->Skill(SkillType::DecAbilityReloadTime).Lower(settings.reloadTime) : settings.reloadTime;
    durationTime = settings.durationTime;
    _inited = true;
}

bool BaseActiveAbility::CanActivateAbility() const {
    return Match::IsUnderWay();
}

float BaseActiveAbility::SecondsLeftOf(float period) const {
    return _activateTime ? std::max(period - static_cast<float>(Clock::PreciseTime() - *_activateTime), 0.f) : 0;
}

float BaseActiveAbility::GetReloadingProgress() const {
    const float left = GetReloadingRemainedTime();
    return left > 0 ? 1 - left / reloadTime : 1;
}

bool BaseActiveAbility::ActivateAbility() {
    if (!_inited || GetReloadingProgress() < 1 || !CanActivateAbility()) return false;
    AnalyticState::Tank().CountAbilityUse(index);
    // Skills can make the reload shorter than the duration. A second activation then stacks on the first: both
    // share the renewed duration, and each one is undone when it ends.
    _activateTime = Clock::PreciseTime();
    ++activeCount;
    OnAbilityActivate();
    Run(RunCycle());
    return true;
}

Routine BaseActiveAbility::RunCycle() {
    while (GetRemainedTime() > 0) co_await NextFrame();
    EndEffect();
    while (GetReloadingProgress() < 1) co_await NextFrame();
    OnAbilityReady();
}

void BaseActiveAbility::StopAbility() {
    if (GetRemainedTime() > 0) _activateTime = Clock::PreciseTime() - durationTime;
}

void BaseActiveAbility::EndEffect() {
    if (activeCount == 0) return;
    --activeCount;
    OnAbilityDeactivate();
}

/// Every activation that still runs is undone, or a list cleared under a hidden tank would leave it hidden.
void BaseActiveAbility::OnDestroy() {
    DIBehaviour::OnDestroy();
    while (activeCount > 0) EndEffect();
}

}  // namespace Quorval
