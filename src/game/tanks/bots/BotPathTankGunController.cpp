/*
 * Aims and fires a bot's gun on the client that owns it. Each update keeps or picks an enemy,
 * places the located target on it, and fires if the directed target, which follows the barrel, is
 * near enough. The directed target is refreshed only after that, so the firing test uses an
 * earlier frame's ray. The chassis state counts too: standing still refills the shots allowed on
 * the move.
 */
#include "game/tanks/bots/BotPathTankGunController.h"

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/utility/URandom.h"
#include "game/tanks/Match.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/bots/BotPathTankController.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<BotPathTankGunController> registered;

constexpr int MaxUpdateTargetIndex = 5;
constexpr float SecondsOnOneTarget = 10;
/// It fires when what the barrel points at is within this many metres of the target.
constexpr float AimTolerance = 15;
constexpr float SpreadShare = 0.7f;

}  // namespace

void BotPathTankGunController::onAppInitialized() {
    PathTankGunController::onAppInitialized();
    CreateTargets("Bot Located Target", "Bot Directed Target");
    _updateTargetsIndex = URandom::gameplay().Range(0, MaxUpdateTargetIndex);
    _botPathTankController = Self().Require<BotPathTankController>();
}

void BotPathTankGunController::OnUpdate() {
    if (!IsMine() || !CanAim() || !Match::HasGameMode() || Match::Phase() == GamePhase::TeamChosing) return;
    InputAI();
    UpdateTargets();
    Inputs();
    UpdateTowerRotation(Clock::Delta());
}

Object* BotPathTankGunController::FindNewTarget() const {
    Object* nearest = nullptr;
    float nearestDistance = 0;
    for (Object* other : Match::Tanks()) {
        if (!Match::IsAlive(*other) ||
            !Sides::AreEnemies(other->Require<PathTankController>().team, _botPathTankController->team))
            continue;
        const float distance = glm::distance(other->Position(), Self().Position());
        if (nearest && distance >= nearestDistance) continue;
        nearest = other;
        nearestDistance = distance;
    }
    return nearest;
}

void BotPathTankGunController::InputAI() {
    if (!_targetTrackerTransform || Clock::Time() > _lastTargetFindTime + SecondsOnOneTarget) {
        // The stamp lies up to 2 s ahead, which spreads the bots' searches: a draw of 0.5 at 100 s
        // gives 101, and the next timed search comes after 111. With no target the search runs on
        // every update.
        _lastTargetFindTime = Clock::Time() + 2 * URandom::gameplay().value();
        _targetTrackerTransform = FindNewTarget();
        // Between -0.9 and 0.9, so with the 1 added below the aim is 0.1 to 1.9 m above the
        // target's position.
        _offset = 0.9f * std::sin(0.5f * Clock::Time());
    }
    if (_targetTrackerTransform) {
        locatedTarget->SetPosition(_targetTrackerTransform->Position() + Axis::Up * (1 + _offset) + TutorialMiss());
        FireIfAimed();
    }
    if (_botPathTankController->SimpleTankAiState == BotPathTankController::SimpleTankAiStates::Waiting) {
        fireCountOnMoving = gameSettings->CurrentBotDifficultSetting().shotsOnMoving;
    }
}

/// Against a learner it shoots low, then ahead, then behind.
Vec3 BotPathTankGunController::TutorialMiss() const {
    if (!_tutorialService->IsTutorialRun) return Vec3{0};
    return _missOrder == 0 ? -Axis::Up : _targetTrackerTransform->Forward() * (_missOrder == 1 ? 3.f : -3.f);
}

void BotPathTankGunController::FireIfAimed() {
    const bool standing =
        _botPathTankController->SimpleTankAiState == BotPathTankController::SimpleTankAiStates::Waiting;
    const bool aimed = glm::distance(directedTarget->Position(), locatedTarget->Position()) <= AimTolerance;
    // Fire is tried only once aim and allowance permit a shot. A standing bot with no moving shots
    // left still fires, and the count stays at zero.
    if (!aimed || (!standing && fireCountOnMoving <= 0) || !Fire() || fireCountOnMoving <= 0) return;
    --fireCountOnMoving;
    _missOrder = (_missOrder + 1) % 3;
}

void BotPathTankGunController::UpdateTargets() {
    if (Clock::Frame() % MaxUpdateTargetIndex != _updateTargetsIndex || !barrelOut) return;
    const Ray bore{barrelOut->Position(), barrelOut->Forward()};
    // The ray ends at the target's range. A wall 30 m off, with the target at 100 m, pulls the
    // directed point some 70 m short, beyond AimTolerance, and the gun holds its fire.
    const float range = glm::distance(bore.origin, locatedTarget->Position());
    const auto hit = Physics::Raycast(bore, range, ShotLayers);
    directedDistance = hit ? hit->distance : range;
    MoveDirectedTarget(bore.At(directedDistance), 10 * Clock::Delta());
}

void BotPathTankGunController::GetRandomTargetPoint() {
    if (!barrelOut) return;
    const float off = Random::Shared().Range(0.f, SpreadShare * SpreadAngle());
    const auto around = static_cast<float>(Random::Shared().Range(0, 360));
    // The roll comes before the tilt and picks its direction; swapped, the shot would only ever
    // swing to one side. A SpreadAngle of 2 tilts it by up to 1.4 degrees.
    dispatch(NotificationType::SetTargetSpreadRandomRotation,
             barrelOut->Rotation() * AngleAxis(around, Axis::Forward) * AngleAxis(off, Axis::Up));
}

}  // namespace Quorval
