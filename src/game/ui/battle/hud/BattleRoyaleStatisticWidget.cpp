/*
 * Shows the battle's counters by two routes: notifications update the kills, the number alive and
 * which counters are visible, while the zone's countdown and the outside warning are read afresh
 * every frame. CheckGamePhase decides visibility, and onAppInitialized calls it once with the
 * current phase, since the notification only tells of phases set later.
 */
#include "game/ui/battle/hud/BattleRoyaleStatisticWidget.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/battle/zone/BattleZone.h"
#include "game/tanks/Match.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/hud/BattleTexts.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<BattleRoyaleStatisticWidget> registered;
}

void BattleRoyaleStatisticWidget::Describe(Fields& fields) {
    fields.Required("aliveCounter", _aliveCounter);
    fields.Required("alivePlayerCountText", _alivePlayerCountText);
    fields.Required("killCounter", _killCounter);
    fields.Required("killCountText", _killCountText);
    fields.Required("timer", _timer);
    fields.Required("timerText", _timerText);
    fields.Required("timerStateText", _timerStateText);
    fields.Required("outsideZone", _outsideZone);
}

void BattleRoyaleStatisticWidget::onAppInitialized() {
    subscribe(NotificationType::PlayerGameInfoUpdate, &BattleRoyaleStatisticWidget::OnPlayerGameInfoUpdate);
    subscribe(NotificationType::SetGamePhase, [this](std::optional<GamePhase> phase) {
        // A notification without a phase leaves the counters as they are.
        if (phase) CheckGamePhase(*phase);
    });
    UpdateKillCount(0);
    CheckGamePhase(Match::Phase());
}

void BattleRoyaleStatisticWidget::OnPlayerGameInfoUpdate(const Payload& payload) {
    const PlayerGameInfoPtr info = payload.Get<std::optional<PlayerGameInfoPtr>>().value_or(nullptr);
    // Only the player's own record changes the kill count, but any update, even an empty one,
    // refreshes the number alive.
    if (info && info->id == LocalPlayer::Id()) UpdateKillCount(info->killCount);
    UpdateAlivePlayers();
}

void BattleRoyaleStatisticWidget::UpdateAlivePlayers() {
    const Ref<BaseGameMode> mode = _gameService->GetGameMode();
    _alivePlayerCountText->Set(std::to_string(mode ? mode->GetAliveCount() : 0));
}

void BattleRoyaleStatisticWidget::CheckGamePhase(GamePhase phase) {
    // Phases are compared by order, so the counters stay up in those after Playing. The timer also
    // needs a zone.
    const bool shown = phase >= GamePhase::Playing && !_tutorialService->IsTutorialRun;
    _aliveCounter->SetActive(shown);
    _killCounter->SetActive(shown);
    _timer->SetActive(shown && _gameService->GetBattleZone());
    UpdateAlivePlayers();
}

void BattleRoyaleStatisticWidget::OnUpdate() {
    const Ref<BattleZone> zone = _gameService->GetBattleZone();
    // Outside the Playing phase the warning is hidden here, as the update below is not reached.
    if (!zone || Match::Phase() != GamePhase::Playing) return _outsideZone->Self().SetActive(false);
    const float seconds = zone->IsWait() ? zone->CurrentTimer() : zone->CurrentDuration();
    // Whole seconds, rounded down: 65.8 shows as 1:05. A timer just below zero, such as -0.2,
    // would floor to -1, so it is held at 0.
    _timerText->Set(MinutesAndSeconds(std::max(FloorToInt(seconds), 0)));
    _timerStateText->SetKey(zone->IsWait() ? "ids_zone_wait" : "ids_zone_move");
    UpdateOutsideWarning(*zone);
}

void BattleRoyaleStatisticWidget::UpdateOutsideWarning(const BattleZone& zone) {
    const Object* tank = LocalPlayer::FollowedTank();
    // With no tank to follow there is no warning.
    const bool isOutside = tank && !_tutorialService->IsTutorialRun && !zone.Contains(tank->Position());
    _outsideZone->Self().SetActive(isOutside);
    // Starting again from 0 makes each warning begin at full alpha, 1; a quarter of a second later
    // it is down to 0.8.
    _outsideSeconds = isOutside ? _outsideSeconds + Clock::Delta() : 0;
    // Twice a second, never fading so far that it cannot be read.
    _outsideZone->alpha = 0.9f + 0.1f * std::cos(_outsideSeconds * 4 * Pi);
}

}  // namespace Quorval
