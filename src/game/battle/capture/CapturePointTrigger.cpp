/*
 * Tells a capture point which of the tanks that this client controls are standing at it. A contact
 * with the sphere or a change of master leads to Track, which notes the tank, enters its view id
 * at the point and marks it as capturing. OnUpdate later picks out the tanks that died, vanished
 * or went too far, and ReportLeaving takes their ids back out. Each entry holds its own copy of
 * team and view id, so a leave can be reported even when the tank itself is gone.
 */
#include "game/battle/capture/CapturePointTrigger.h"

#include "engine/core/Clock.h"
#include "engine/physics/SimpleColliders.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<CapturePointTrigger> registered;

constexpr float LeavingDelay = 1;

}  // namespace

CapturePoint& CapturePointTrigger::Point() const {
    return *Ref(Self().GetAbove<CapturePoint>());
}

float CapturePointTrigger::Radius() const {
    return Self().Require<SphereCollider>().Radius();
}

float CapturePointTrigger::DistanceTo(const IBattleTank& tank) const {
    return glm::distance(tank.TankObject().Position(), Self().Position());
}

bool CapturePointTrigger::ContainsTransform(const Object& tankObject) const {
    return std::ranges::any_of(_tracker,
                               [&](const auto& each) { return each.tank && &each.tank->TankObject() == &tankObject; });
}

void CapturePointTrigger::onAppInitialized() {
    subscribe(NotificationType::RequestAttachCapturePointIndicator, [this] { Run(AttachIndicator()); });
}

Routine CapturePointTrigger::AttachIndicator() {
    co_await Until([] { return GameController::CurrentPhase() == GamePhase::Playing; });
    dispatch(NotificationType::AttachCapturePointIndicator, this, Point(), Point().Label());
}

void CapturePointTrigger::OnTriggerEnter(Collider& other) {
    IBattleTank* tank = other.Self().GetAbove<IBattleTank>();
    if (tank && tank->IsAlive()) Track(*tank);
}

/// The bots that stand here have changed hands.
void CapturePointTrigger::OnMasterChanged(const Net::Player&) {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    if (!mode) return;
    // These entries go without ReportLeaving, because the tank still stands here and its id must
    // stay at the point. Entries whose tank has vanished are kept, so that OnUpdate reports them.
    std::erase_if(_tracker, [](const auto& each) { return each.tank && !each.tank->IsControlledHere(); });
    for (IBattleTank* tank : mode->Tanks()) {
        if (Point().Contains(tank->TankViewId()) || (tank->IsAlive() && DistanceTo(*tank) < Radius())) Track(*tank);
    }
}

void CapturePointTrigger::Track(IBattleTank& tank) {
    const bool isIgnored = tank.IsBot() && _tutorialService->IsTutorialRun;
    if (isIgnored || !tank.IsControlledHere() || ContainsTransform(tank.TankObject())) return;
    // A long hull touches the sphere while its middle is still beyond the border.
    const bool isNew = !Point().Contains(tank.TankViewId());
    // With a radius of 10 the range is 13. A tank that is new to the point and has its middle 14
    // away gets 14.01 instead, or the next check would count it as gone at once.
    const float range = std::max(isNew ? DistanceTo(tank) + 0.01f : 0, Radius() + BorderRange);
    _tracker.push_back({tank, tank.Team(), tank.TankViewId(), range});
    _delay = LeavingDelay;
    Point().AddCaptureId(tank.Team(), tank.TankViewId());
    dispatch(NotificationType::UpdateCapturePoint, Point(), true, Sides::Of(tank.Team()));
    tank.SetPointCapturing(true);
}

void CapturePointTrigger::OnUpdate() {
    if (_delay > 0) {
        // One delay serves the whole trigger, so each arrival puts off the check for all tracked
        // tanks by a second.
        _delay -= Clock::Delta();
        return;
    }
    const auto gone = std::ranges::stable_partition(_tracker, [this](const PointCaptureTracker& each) {
        return each.tank && each.tank->IsAlive() && DistanceTo(*each.tank) <= each.range;
    });
    // The second part of the partition holds those that left. They are out of _tracker before any
    // listener hears of it, so ContainsTransform already answers false for them.
    const std::vector<PointCaptureTracker> leavers(gone.begin(), gone.end());
    _tracker.erase(gone.begin(), gone.end());
    for (const PointCaptureTracker& leaver : leavers) ReportLeaving(leaver);
}

void CapturePointTrigger::ReportLeaving(const PointCaptureTracker& tracker) {
    Point().RemoveCaptureId(tracker.team, tracker.netViewId);
    dispatch(NotificationType::UpdateCapturePoint, Point(), false, Sides::Of(tracker.team));
    if (tracker.tank && tracker.tank->IsAlive()) tracker.tank->SetPointCapturing(false);
}

}  // namespace Quorval
