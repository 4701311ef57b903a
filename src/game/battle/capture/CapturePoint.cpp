/*
 * Moves one capture point between two sides according to the tanks inside it. Clients announce
 * their own tanks by remote call, so each client keeps an occupant list, but only the master steps
 * the progress and sends new values to the others. Both stepped and received values go through
 * SetProgress, which changes the owner when an end or zero is reached. A client that is not master
 * asks for the current value when the game screen first shows.
 */
#include "game/battle/capture/CapturePoint.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/GameController.h"
#include "game/battle/IBattleTank.h"
#include "game/battle/IGameService.h"
#include "game/battle/capture/CapturePointAnimation.h"
#include "game/battle/capture/CapturePointController.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<CapturePoint> registered;

/// The way in which the progress moves for a side.
int DirectionOf(int side) {
    // Side 0 pulls the progress down and side 1 pulls it up, so with a maxProgress of 20 they take
    // the point at -20 and 20.
    return side == Sides::None ? 0 : side == 0 ? -1 : 1;
}

// A sender may report only a tank whose view it controls, and an unknown view is refused.
bool MaySpeakFor(const Net::Player& sender, int netViewId) {
    const NetView* view = NetView::Find(netViewId);
    return view && view->IsControlledBy(sender.id);
}

}  // namespace

void CapturePoint::DescribeRpcs(RpcTable& rpcs) {
    rpcs.Add("RequestProgressRPC", &CapturePoint::RequestProgressRPC, RpcRule::ToMaster);
    // The handler is SetProgress itself, so a received value gets the same clamping and owner
    // changes as one the master steps.
    rpcs.Add("SyncProgressRPC", &CapturePoint::SetProgress, RpcRule::FromMaster);
    rpcs.Add("AddCaptureIdRPC", &CapturePoint::AddCaptureIdRPC);
    rpcs.Add("RemoveCaptureIdRPC", &CapturePoint::RemoveCaptureIdRPC);
}

void CapturePoint::onAppInitialized() {
    subscribe(NotificationType::ShowGameScreen, &CapturePoint::OnShowGameScreen);
    // A tutorial run halves the way to a capture: a setting of 20 gives 10.
    maxProgress = _gameSettings->PointCaptureSettings.maxProgress / (_tutorialService->IsTutorialRun ? 2 : 1);
}

void CapturePoint::OnShowGameScreen() {
    if (!Use<Network>().IsMaster()) RequestProgress();
    // One request is enough, since later changes arrive as the master makes them.
    unsubscribe(NotificationType::ShowGameScreen, &CapturePoint::OnShowGameScreen);
}

int CapturePoint::Side() const {
    // Tanks of side 0 count -1 and those of side 1 count +1: two against one gives -1, so side 0
    // leads, and equal numbers give None.
    int lead = 0;
    for (const Occupant& occupant : _occupants) lead += DirectionOf(occupant.side);
    return lead == 0 ? Sides::None : lead < 0 ? 0 : 1;
}

int CapturePoint::PointIndex() const {
    const auto* controller = Self().GetAbove<CapturePointController>();
    return controller ? controller->GetPointIndex(*this) : -1;
}

std::string CapturePoint::Label() const {
    const int index = PointIndex();
    return index == 1 ? "B" : index == 2 ? "A" : "C";
}

bool CapturePoint::Contains(int netViewId) const {
    return std::ranges::count(_occupants, netViewId, &Occupant::netViewId) > 0;
}

void CapturePoint::OnUpdate() {
    // Nobody is left to report the tank of a player who has gone.
    std::erase_if(_occupants, [](const Occupant& occupant) { return !NetView::Find(occupant.netViewId); });

    if (!Use<Network>().IsMaster() || GameController::CurrentPhase() != GamePhase::Playing) return;
    const double interval = 1.0 / _gameSettings->PointCaptureSettings.pointsPerSecond;
    if (Clock::RealTime() - _timer < interval) return;
    // Each step waits the whole interval from the frame that made the last one.
    _timer = Clock::RealTime();
    StepProgress();
}

void CapturePoint::StepProgress() {
    // An empty point drifts back to its owner's end. An occupied one follows the side in the lead
    // and stands still when the numbers are equal.
    const int direction = DirectionOf(IsOccupied() ? Side() : _ownerId);
    // A point without an owner first loses up to speedToZero of its progress when it is empty or
    // when the leading side is working against it. With speedToZero 2 and side 1 leading at -5,
    // the step goes to -3 here and to -2 below.
    if (_ownerId == Sides::None && (!IsOccupied() || direction * _progress < 0)) {
        const int pull = _gameSettings->PointCaptureSettings.speedToZero;
        SetProgress(_progress - std::clamp(_progress, -pull, pull));
    }
    SetProgress(_progress + direction);
}

void CapturePoint::SetProgress(int value) {
    value = std::clamp(value, -maxProgress, maxProgress);
    // An unchanged value stops here, so a resting point sends no messages.
    if (value == _progress) return;
    _progress = value;
    // An owner keeps the point until its progress is wholly undone. From 20, with side 0 leading
    // throughout, 20 steps make it neutral and 20 more hand it over at -20.
    if (_progress == 0) SetOwner(Sides::None);
    if (std::abs(_progress) == maxProgress) SetOwner(_progress < 0 ? 0 : 1);
    if (Use<Network>().IsMaster()) Rpc(&CapturePoint::SetProgress, Target::Others, _progress);
    dispatch(NotificationType::UpdateCapturePoint, this);
}

void CapturePoint::SetOwner(int side) {
    if (side == _ownerId) return;
    // Has to come before the assignment, while _ownerId still names the side that is losing the
    // point.
    if (_ownerId != Sides::None && _ownerId == Sides::Ours()) dispatch(NotificationType::PlayerLostThePoint);
    _ownerId = side;
    if (auto* animation = Self().GetBelow<CapturePointAnimation>()) animation->SetOwnerWithDelay(side);
    if (side == Sides::None) return;
    if (side == Sides::Ours()) {
        dispatch(NotificationType::PlayerCaptureThePoint);
    } else {
        ShowMessage(_gameSettings->messageOnEnemyCapturedPoint);
    }
    CreditCapture();
}

void CapturePoint::CreditCapture() {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    // Walks a copy, so that a change to _occupants during the loop cannot invalidate its
    // iterators.
    for (const auto occupants = _occupants; const Occupant& occupant : occupants) {
        const IBattleTank* tank = IBattleTank::FindByView(occupant.netViewId);
        // Each client that applies the capture comes through here, so each credits just the tanks
        // it runs and none is credited twice.
        if (!tank || !tank->IsControlledHere() || occupant.side != _ownerId) continue;
        if (const PlayerGameInfoPtr info = mode->GetGameInfoById(tank->PlayerGameInfoId())) {
            ++info->pointCaptureCount;
            mode->SyncGameInfo(info);
        }
    }
}

void CapturePoint::ShowMessage(std::string_view key) {
    dispatch(NotificationType::UniversalNotification, _localeService->GetString(key));
}

void CapturePoint::RequestProgress() {
    Rpc(&CapturePoint::RequestProgressRPC, Target::Master);
}

void CapturePoint::RequestProgressRPC(const Net::Player& sender) {
    Rpc(&CapturePoint::SetProgress, sender, _progress);
}

void CapturePoint::AddCaptureId(int team, int netViewId) {
    Rpc(&CapturePoint::AddCaptureIdRPC, Target::All, team, netViewId);
}

void CapturePoint::RemoveCaptureId(int team, int netViewId) {
    Rpc(&CapturePoint::RemoveCaptureIdRPC, Target::All, team, netViewId);
}

void CapturePoint::AddCaptureIdRPC(int team, int netViewId, const Net::Player& sender) {
    const int side = Sides::Of(team);
    const IBattleTank* tank = IBattleTank::FindByView(netViewId);
    // The slot must be the tank's own and map to side 0 or 1, because DirectionOf would count any
    // other side as side 1.
    if (!tank || tank->Team() != team || !Sides::IsValid(side) || !MaySpeakFor(sender, netViewId)) return;
    // A repeated report must not give one tank two votes in Side.
    if (Contains(netViewId)) return;
    _occupants.push_back({side, netViewId});
    if (_occupants.size() == 1 && side != Sides::Ours() && side != _ownerId)
        ShowMessage(_gameSettings->messageOnEnemyBeginCapturePoint);
}

void CapturePoint::RemoveCaptureIdRPC(int team, int netViewId, const Net::Player& sender) {
    // If the view has already gone, this refuses the call and OnUpdate drops the entry instead.
    if (!MaySpeakFor(sender, netViewId)) return;
    std::erase_if(_occupants, [netViewId](const Occupant& occupant) { return occupant.netViewId == netViewId; });
    // When a tank of our side leaves and a lone enemy remains, that enemy can now gain ground, so
    // the warning is due here as well as on entry.
    if (_occupants.size() != 1 || Sides::Of(team) != Sides::Ours()) return;
    if (const int side = _occupants.front().side; side != Sides::Ours() && side != _ownerId)
        ShowMessage(_gameSettings->messageOnEnemyBeginCapturePoint);
}

}  // namespace Quorval
