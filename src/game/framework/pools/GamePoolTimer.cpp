/*
 * Counts down while the timer is enabled, then hides the trails, stops the particles and gives the
 * object back.
 */
#include "game/framework/pools/GamePoolTimer.h"

#include "engine/core/Clock.h"
#include "game/framework/pools/GamePoolManager.h"

namespace QuorvalDI {
namespace {
const Registered<GamePoolTimer> registered;
}

void GamePoolTimer::Describe(Fields& fields) {
    fields.Optional("isTimerEnabled", isTimerEnabled);
    fields.Required("TimeToReturn", TimeToReturn);
}

void GamePoolTimer::OnUpdate() {
    // Zero or less means not running, so the return is asked for once per activation.
    if (!isTimerEnabled || _timeLeft <= 0) return;
    _timeLeft -= Clock::Delta();
    if (_timeLeft > 0) return;
    GamePoolManager::StopTrailPath(&Self());
    GamePoolManager::StopLoopParticles(&Self());
    GamePoolManager::ReturnGameObjectToPool(&Self(), true);
}

}  // namespace QuorvalDI
