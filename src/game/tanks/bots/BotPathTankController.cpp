/*
 * Drives a bot's hull on the client that owns it, switching between timed spells of driving and
 * standing. Inputs runs the cycle: InputAi sets gas and brake from the current state, the path is
 * followed only under gas, and time spent on the gas without getting anywhere is added up. That
 * stuck time decides whether PlanPath heads for a pickup point or sidesteps. The behaviour tree
 * runs in short bursts, and _stopInputWhileRotate suspends normal driving during a turn on the
 * spot.
 */
#include "game/tanks/bots/BotPathTankController.h"

#include "engine/core/Clock.h"
#include "engine/navigation/BehaviourTree.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/utility/MathExt.h"
#include "game/framework/utility/URandom.h"
#include "game/tanks/Match.h"
#include "game/tanks/bots/BotRoute.h"
#include "game/tanks/chassis/PathController.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<BotPathTankController> registered;

constexpr int BehaviorTreeFrameCount = 15;
constexpr int FramesOfThought = 3;
constexpr float SecondsBetweenPlans = 1;
constexpr float TutorialSpeedShare = 0.75f;
/// Slower than this, in km/h, for that many seconds on the gas.
constexpr float StuckSpeed = 2.5f;
constexpr float StuckSeconds = 2;

}  // namespace

void BotPathTankController::onAppInitialized() {
    Object& mind = Object::Create("NavMeshAgentObject", &Self());
    _navMeshAgent = mind.Add<NavigationAgent>();
    _navMeshAgent->radius = 3.5f;
    _navMeshAgent->height = 3;
    _behaviorTree = mind.Add<BehaviourTree>();
    _behaviorTree->SetPlan(Resources::Load<TreePlan>(gameSettings->botTankBehavior));
    _behaviorTree->SetEnabled(IsMine());
    _behaviorTreeFrameEnable = URandom::gameplay().Range(0, BehaviorTreeFrameCount);

    PathTankController::onAppInitialized();
    if (_tutorialService->IsTutorialRun) SetMaxSpeed(MaxSpeed() * TutorialSpeedShare);
}

void BotPathTankController::OnStart() {
    PathTankController::OnStart();
    SimpleTankAiState = SimpleTankAiStates::Moving;
    SetMoveTimer();
}

void BotPathTankController::OnMasterChanged(const Net::Player&) {
    if (IsMine()) InitPathController();
    _behaviorTree->SetEnabled(IsMine());
}

void BotPathTankController::InitPathController() {
    // Only the owning client gets a PathController; another one adds its own through
    // OnMasterChanged when it takes over.
    if (!IsMine()) return;
    if (!pathController) pathController = Self().Add<PathController>();
    PlanPath();
}

void BotPathTankController::ReInitPathController() {
    // A turn already under way blocks replanning here, so the tree's tasks cannot change the path
    // in mid-turn.
    if (!IsMine() || !IsRunning() || _stopInputWhileRotate) return;
    if (!pathController) return InitPathController();
    PlanPath();
    if (HasPath()) Run(RotateBotAfterPathRecalc());
}

Object* BotPathTankController::GetRandomPointOnMap() {
    const Ref<BasePickupSpawner> spawner = _gameService->GetBasePickupSpawner();
    return spawner ? spawner->GetRandomPoint(Self().Require<IBattleTank>()) : nullptr;
}

void BotPathTankController::PlanPath() {
    std::vector<Vec3> corners;
    // When not stuck and without a spawner or a point, the corners stay empty and the path is set
    // up from an empty route.
    if (IsStuck()) {
        corners = BotRoute::Sidestep(Self(), *_navMeshAgent);
    } else if (const Object* target = GetRandomPointOnMap()) {
        corners = _navMeshAgent->FindPath(target->Position());
    }
    const Ref<GameController> match = _gameService->GetGameController();
    pathController->InitFromNavMeshPath(BotRoute::Evened(corners), match ? &match->Self() : nullptr);
    pathController->CalcLength();
    BeginPath();
    lastPlanTime = Clock::Time();
    // Clearing this gives the new route its own two seconds before IsStuck can be true again.
    stuckSeconds = 0;
}

Routine BotPathTankController::RotateBotAfterPathRecalc() {
    _stopInputWhileRotate = true;
    // The yaw is counted here, because a wall that pushes the hull back must not keep the turn from ending.
    for (float yaw = Self().Euler().y; IsRunning() && IsMine();) {
        const float target = MathExt::CalculateHorizontalAngle(Self().Position(), _targetSmoothPosition);
        yaw = MoveTowardsAngle(yaw, target, rotationSpeed * Clock::Delta());
        const Vec3 angles = Self().Euler();
        Self().SetEuler({angles.x, yaw, angles.z});
        if (std::abs(DeltaAngle(yaw, target)) < 0.01f) break;
        co_await NextFrame();
    }
    // Reached also when ownership is lost in mid-turn; otherwise Inputs would hold the brake for
    // good once this client owned the bot again.
    _stopInputWhileRotate = false;
}

void BotPathTankController::Inputs() {
    if (!IsMine()) return;
    if (!canControl || !pathController || Match::Phase() == GamePhase::TeamChosing || BlockController() > 0 ||
        _stopInputWhileRotate) {
        return SetInputs(0, 1, 0);
    }
    // Cleared first, because FollowPath is skipped without gas and last frame's steering would
    // otherwise carry over.
    steerInput = 0;
    InputAi();
    // Steering releases the brakes, so a bot that is meant to stand does none.
    if (gasInput > 0) FollowPath();
    // At a standstill the hull does not turn, and tracks that pull against each other never get it moving.
    if (actualSpeed > 0 && speed < StuckSpeed / 2 && std::abs(steerInput) >= 1) Run(RotateBotAfterPathRecalc());
    actualSpeed = ForwardVelocity();
    BrakeAtPathEnd();
    // Blocked in its direction of travel, the hull loses a share of its velocity equal to 10 times
    // the frame time, about a sixth per frame at 60 frames a second.
    if ((actualSpeed > 0 && !canMoveForward) || (actualSpeed < 0 && !canMoveBackward)) {
        rigid->SetVelocity(Lerp(rigid->Velocity(), Vec3{0}, 10 * Clock::Delta()));
    }
    // Only an unbroken spell counts: one frame off the gas, or at 2.5 km/h or more, starts it from
    // zero.
    stuckSeconds = gasInput > 0 && speed < StuckSpeed ? stuckSeconds + Clock::Delta() : 0;
}

bool BotPathTankController::IsStuck() const {
    return stuckSeconds > StuckSeconds;
}

void BotPathTankController::InputAi() {
    // With slot 4 the tree wakes at frames 4, 19, 34 and so on, and is switched off again about
    // three frames later.
    if (Clock::Frame() % BehaviorTreeFrameCount == _behaviorTreeFrameEnable) Run(WaitForTree());
    if (SimpleTankAiState == SimpleTankAiStates::Waiting) {
        UpdateWaiting();
    } else {
        UpdateMoving();
    }
}

Routine BotPathTankController::WaitForTree() {
    _behaviorTree->SetEnabled(true);
    for (int frame = 0; frame < FramesOfThought; ++frame) co_await NextFrame();
    _behaviorTree->SetEnabled(false);
}

void BotPathTankController::UpdateMoving() {
    _moveTimer -= Clock::Delta();
    if (_moveTimer <= 0) {
        SetInputs(0, 1, 0);
        SetWaitTimer();
        SimpleTankAiState = SimpleTankAiStates::Waiting;
        return;
    }
    // PlanPath stamps lastPlanTime, so a plan asked for by the tree also delays this one, and a
    // blocked bot replans from here at most once a second.
    if (!canMoveForward && Clock::Time() >= lastPlanTime + SecondsBetweenPlans) ReInitPathController();
    SetInputs(1, 0, 0);
}

void BotPathTankController::UpdateWaiting() {
    SetInputs(0, 1, 0);
    _waitTimer -= Clock::Delta();
    if (_waitTimer > 0) return;
    SetMoveTimer();
    SimpleTankAiState = SimpleTankAiStates::Moving;
}

void BotPathTankController::SetMoveTimer() {
    _moveTimer = _tutorialService->IsTutorialRun ? 5 : Random::Shared().Range(5.f, 15.f);
}

void BotPathTankController::SetWaitTimer() {
    _waitTimer = Random::Shared().Range(4.f, 19.f) + (_tutorialService->IsTutorialRun ? 2 : 0);
}

void BotPathTankController::OnTriggerEnter(Collider& other) {
    const CapturePoint* point = other.Self().GetAbove<CapturePoint>();
    if (!point || !IsMine() || _tutorialService->IsTutorialRun || point->OwnerId() == Sides::Of(team)) return;
    // A capturePoint of 0.3 makes the bot stop on about three entries in ten.
    if (URandom::gameplay().value() > gameSettings->CurrentBotDifficultSetting().capturePoint) return;
    // The state is set here rather than by letting UpdateMoving time out, since that would replace
    // this wait with a random one. For a maxProgress of 100 at 10 points a second the bot stands
    // 11 s, one more than the capture takes at that rate.
    _moveTimer = 0;
    _waitTimer = static_cast<float>(point->maxProgress) /
                     static_cast<float>(gameSettings->PointCaptureSettings.pointsPerSecond) +
                 1;
    SimpleTankAiState = SimpleTankAiStates::Waiting;
}

}  // namespace Quorval
