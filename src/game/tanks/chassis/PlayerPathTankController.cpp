/*
 * Turns the local player's controls into motion on top of the path chassis. Each input pass either
 * holds the tank on the brake or takes the base inputs and adjusts them by the measured forward
 * speed. Near standstill the velocity is nudged toward a crawl, and a released stick starts a
 * routine that sheds speed and then brakes fully.
 */
#include "game/tanks/chassis/PlayerPathTankController.h"

#include "engine/core/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/tanks/Match.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"

namespace Quorval {
namespace {

const Registered<PlayerPathTankController> registered;

/// In m/s.
constexpr float StartOffSpeed = 1;

bool IsReleased(float gas) {
    return std::abs(gas) < 0.001f;
}

}  // namespace

void PlayerPathTankController::onAppInitialized() {
    PathTankController::onAppInitialized();
    // A tank without spawn data keeps a delay of 0, so StopTank skips its loop and brakes at once.
    if (!spawnData) return;
    _autoBreakDelay = spawnData->Upgrade().autoBreakDelay;
    freeDirectionControl = true;
}

void PlayerPathTankController::InitPathController() {
    PathTankController::InitPathController();
    if (!IsMine()) return;
    // The controls hub finds its tank through the camera, so fire and direction buttons depend on
    // this.
    if (Brask_MainCamera* camera = Brask_MainCamera::Find()) camera->currentTank = Self();
    if (_tutorialService->IsFirstTutorialBattle()) {
        Self().SetEuler({0, Heading(_tutorialSettings->arrow1Position - Self().Position()), 0});
    }
}

bool PlayerPathTankController::IsBlocked() const {
    const GamePhase phase = Match::Phase();
    return phase == GamePhase::NotStarted || phase == GamePhase::GameEnd || BlockController() > 0 || tutorialBlock;
}

void PlayerPathTankController::Inputs() {
    if (!IsMine()) return;
    if (IsBlocked()) return SetInputs(0, 1, 0);
    if (changingDirection) return;
    PathTankController::Inputs();
    if (!canControl) return;

    actualSpeed = ForwardVelocity();
    AssistStart();
    if (IsReleased(gasInput) && !_stopTank.IsRunning() && brakeInput < 1) {
        brakeInput = 0;
        _stopTank = Run(StopTank());
    }
    dispatch(NotificationType::UpdateActualTankSpeed, Self(), ActualSpeed());
    // While the tank still rolls forward, negative gas keeps its full strength.
    if (gasInput < 0 && actualSpeed < 0) {
        gasInput *= backwardSpeedPercent;
        brakeInput *= backwardSpeedPercent;
    }
}

void PlayerPathTankController::AssistStart() {
    const bool forward = gasInput > 0 && actualSpeed < StartOffSpeed;
    const bool backward = gasInput < 0 && brakeInput > 0 && actualSpeed > -StartOffSpeed;
    if (!forward && !backward) return;
    const float assisted = Lerp(actualSpeed, forward ? StartOffSpeed : -StartOffSpeed, 10 * Clock::Delta());
    // Only the difference along the nose is added, so sideways and falling motion survive. From
    // rest, a 0.02 s frame gives 0.2 m/s.
    rigid->SetVelocity(rigid->Velocity() + Self().Forward() * (assisted - actualSpeed));
    actualSpeed = assisted;
}

Routine PlayerPathTankController::StopTank() {
    for (float timer = _autoBreakDelay; timer > 0 && speed > 1; timer -= Clock::Delta()) {
        rigid->SetVelocity(Lerp(rigid->Velocity(), Vec3{0}, 2 * Clock::Delta()));
        co_await NextFrame();
    }
    // Frames have passed since the start, so the stick is read again before the brake locks.
    if (!IsReleased(gasInput)) co_return;
    brakeInput = 1;
    rigid->SetVelocity(Vec3{0});
}

}  // namespace Quorval
