/*
 * Shrinks a ring of wall in steps that each client plays by itself, from timings that the master
 * sends. onAppInitialized draws a centre, builds the wall and starts RunSteps, which first has
 * AskMaster learn the master's centre and progress and then plays one Timing per step. The RPC
 * handlers queue timings in _announced and RunSteps takes them off through TakeTiming. _steps
 * loses its front as a step begins, so its size tells a joining client how far the match has come.
 */
#include "game/battle/zone/BattleZone.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IGameService.h"
#include "game/framework/utility/URandom.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<BattleZone> registered;

constexpr int SegmentDegrees = 5;
constexpr float AskInterval = 3;

// The three axes must be equal, above 0 and at most 1. A zero would make ShowProgress divide by
// zero.
bool IsScale(Vec3 scale) {
    return scale.x > 0 && scale.x <= 1 && scale == Vec3{scale.x};
}

}  // namespace

void ZoneSteps::Describe(Fields& fields) {
    fields.Required("scale", scale);
    fields.Required("pause", pause);
    fields.Required("duration", duration);
    fields.Required("damageMultiplier", damageMultiplier);
    fields.Required("damagePerTime", damagePerTime);
}

// One and the same step has to allow both lengths. With steps of pause 30 and duration 20, and of
// pause 10 and duration 40, a timer of 25 with a maxDuration of 35 fails, because neither step
// allows both.
bool BattleZone::Timing::IsSound(const std::vector<ZoneSteps>& steps) const {
    // A pause or a shrink of any length would hold the ring for the rest of the match.
    const bool isAStep = std::ranges::any_of(
        steps, [this](const ZoneSteps& step) { return timer <= step.pause && maxDuration <= step.duration; });
    return isAStep && timer >= 0 && duration >= 0 && duration <= maxDuration && IsScale(originalScale) &&
           IsScale(targetScale);
}

void BattleZone::Describe(Fields& fields) {
    fields.Required("zoneSegmentPrefab", _zoneSegmentPrefab);
    fields.Required("pivot", Pivot);
    fields.Required("zoneContainer", ZoneContainer);
    fields.Required("startPivots", _startPivots);
    fields.Required("steps", _steps);
    fields.Optional("radius", _radius);
}

void BattleZone::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("GetInfoFromMasterRPC", &BattleZone::GetInfoFromMasterRPC, RpcRule::ToMaster);
    rpcs.Add("SendInfoFromMasterRPC", &BattleZone::SendInfoFromMasterRPC, RpcRule::FromMaster);
    rpcs.Add("SendStepRPC", &BattleZone::SendStepRPC, RpcRule::FromMaster);
}

void BattleZone::onAppInitialized() {
    // At least one step is needed, as at() throws on an empty list. Setting it here lets the
    // damage getters answer before the first step begins.
    _currentStep = _steps.at(0);
    _gameService->SetBattleZone(this);
    ChooseCentre();
    BuildWall();
    Run(RunSteps());
}

Vec3 BattleZone::CentreAt(float scale) const {
    return Self().PointToWorld(Pivot->LocalPosition() + ZoneContainer->LocalPosition() * scale);
}

void BattleZone::ChooseCentre() {
    const std::vector<Object*> places = _startPivots->Children();
    if (places.empty()) return;
    const Vec3 chosen = Self().PointToLocal(URandom::gameplay().Pick(places)->Position());
    // The container moves by the opposite of the pivot's move, so at scale 1 the ring stays where
    // it was. As the scale falls, this offset shrinks with it and draws the centre toward the
    // chosen place.
    const Vec3 offsetPosition = Pivot->LocalPosition() - chosen;
    Pivot->SetLocalPosition(chosen);
    ZoneContainer->SetLocalPosition(ZoneContainer->LocalPosition() + offsetPosition);
}

void BattleZone::BuildWall() {
    for (int degrees = 0; degrees < 360; degrees += SegmentDegrees) {
        const float angle = static_cast<float>(degrees);
        Object& segment = Instantiate(_zoneSegmentPrefab, ZoneContainer.Get());
        segment.SetLocalPosition(_radius * Vec3{std::cos(angle * DegToRad), 0, std::sin(angle * DegToRad)});
        segment.SetLocalEuler({0, 90 - angle, 0});
    }
}

void BattleZone::ShowProgress(const Timing& timing) {
    // The share of the shrink still to come. With 15 of 20 seconds left it is 0.75, so a ring
    // going from 1 to 0.5 stands at 0.875. A duration of 0 gives the target itself.
    const float left = timing.duration > 0 ? timing.duration / timing.maxDuration : 0;
    const Vec3 scale = Lerp(timing.originalScale, timing.targetScale, 1 - left);
    Pivot->SetLocalScale(scale);
    // The wall keeps its height.
    ZoneContainer->SetLocalScale({1, 1 / scale.y, 1});
}

/// A master whose arena is still loading hears nothing, so the question is repeated.
Routine BattleZone::AskMaster() {
    while (!_isInfoRecivedFromMaster && !Use<Network>().IsMaster()) {
        Rpc(&BattleZone::GetInfoFromMasterRPC, Target::Master);
        const float next = Clock::Time() + AskInterval;
        co_await Until([this, next] { return _isInfoRecivedFromMaster || Clock::Time() >= next; });
    }
    // Set on a master too, so that a late answer cannot move its ring.
    _isInfoRecivedFromMaster = true;
}

Routine BattleZone::RunSteps() {
    co_await AskMaster();
    co_await Until(
        [this] { return GameController::CurrentPhase() >= GamePhase::Playing && !_tutorialService->IsTutorialRun; });
    while (!_steps.empty()) {
        _isWait = true;
        // The queue is checked as well as the role, so a client that becomes master first plays
        // the steps it was already told of.
        co_await Until([this] { return !_announced.empty() || Use<Network>().IsMaster(); });
        _currentStep = _steps.front();
        // No co_await lies between this and the new _timing, so the step count and the timing that
        // GetInfoFromMasterRPC sends belong to the same step.
        _steps.erase(_steps.begin());
        _timing = TakeTiming();
        while (_timing.timer > 0) {
            co_await NextFrame();
            _timing.timer = std::max(0.f, _timing.timer - Clock::Delta());
        }
        _isWait = false;
        // Runs at least once, so that a shrink with no time left still brings the ring to its
        // target.
        do {
            co_await NextFrame();
            _timing.duration = std::max(0.f, _timing.duration - Clock::Delta());
            ShowProgress(_timing);
        } while (_timing.duration > 0);
    }
}

BattleZone::Timing BattleZone::TakeTiming() {
    if (!_announced.empty()) {
        Timing timing = _announced.front();
        _announced.pop_front();
        return timing;
    }
    const ZoneSteps& step = _currentStep;
    // The shrink starts from the ring's present scale, and the duration is given twice: as the
    // time left and as the full length.
    Timing timing{step.pause, step.duration, step.duration, Pivot->LocalScale(), Vec3{step.scale}};
    Rpc(&BattleZone::SendStepRPC, Target::Others, timing.timer, timing.duration, timing.maxDuration,
        timing.originalScale, timing.targetScale);
    return timing;
}

void BattleZone::SendStepRPC(float currentTimer, float currentDuration, float currentMaxDuration, Vec3 originalScale,
                             Vec3 targetScale) {
    const Timing timing{currentTimer, currentDuration, currentMaxDuration, originalScale, targetScale};
    // A new master that lagged behind the old one begins a step that this client has had already.
    const Vec3 latestTarget = (_announced.empty() ? _timing : _announced.back()).targetScale;
    // The queue may not outgrow the steps to come, since RunSteps uses up one of _steps for each
    // timing.
    if (timing.IsSound(_steps) && _announced.size() < _steps.size() && targetScale != latestTarget)
        _announced.push_back(timing);
}

void BattleZone::GetInfoFromMasterRPC(const Net::Player& sender) {
    Rpc(&BattleZone::SendInfoFromMasterRPC, sender, static_cast<int>(_steps.size()), _timing.timer, _timing.duration,
        _timing.maxDuration, Pivot->LocalPosition(), ZoneContainer->LocalPosition(), _timing.originalScale,
        _timing.targetScale);
}

void BattleZone::SendInfoFromMasterRPC(int stepCount, float pauseTimer, float duration, float maxDuration,
                                       Vec3 pivotPosition, Vec3 zonePosition, Vec3 originalScale, Vec3 targetScale) {
    const bool isInArena = glm::length(pivotPosition) <= _radius && glm::length(zonePosition) <= _radius;
    // A rejected answer leaves the flag unset, so AskMaster asks again; after an accepted one,
    // further answers are ignored.
    if (_isInfoRecivedFromMaster || stepCount < 0 || !isInArena) return;
    _isInfoRecivedFromMaster = true;
    Pivot->SetLocalPosition(pivotPosition);
    ZoneContainer->SetLocalPosition(zonePosition);

    // Before the master's first step there is only the centre to learn.
    const Timing timing{pauseTimer, duration, maxDuration, originalScale, targetScale};
    if (std::cmp_greater_equal(stepCount, _steps.size()) || !timing.IsSound(_steps)) return;
    // stepCount leaves out the step in progress, so one more is kept. If the master is in the
    // third of five steps it sends 2; the first two are erased and RunSteps takes the third next.
    _steps.erase(_steps.begin(), _steps.end() - stepCount - 1);
    _announced = {timing};
    ShowProgress(timing);
}

}  // namespace Quorval
