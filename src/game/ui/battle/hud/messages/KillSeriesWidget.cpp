/*
 * Counts the local side's kills that follow each other closely, and from the second on plays a
 * message and reports the count to the game mode. The animation's end hides the message again.
 */
#include "game/ui/battle/hud/messages/KillSeriesWidget.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/battle/hud/BattleTexts.h"

namespace Quorval {

namespace {
const Registered<KillSeriesWidget> registered;
}

void KillSeriesWidget::Describe(Fields& fields) {
    fields.Required("animation", _animation);
    fields.Required("messageText", _messageText);
}

void KillSeriesWidget::onAppInitialized() {
    _animation->Self().SetActive(false);
    _animation->finished.Connect(*this, [this](std::string_view) { _animation->Self().SetActive(false); });
    subscribe(NotificationType::EnemyTankDestroyed, &KillSeriesWidget::OnEnemyTankDestroyed);
}

void KillSeriesWidget::OnEnemyTankDestroyed(int, int, std::optional<bool> destroyedByUs) {
    if (!destroyedByUs.value_or(false)) return;
    // The gap is measured from the last kill, not the first: with a delay of 10, kills at 0, 8 and
    // 16 seconds make a series of three. The old time must be compared before it is overwritten.
    if (Clock::Time() - _lastKillTime > _gameSettings->killSeriesDelay) _killCount = 0;
    _lastKillTime = Clock::Time();
    // A single kill is counted but not announced.
    if (++_killCount < 2) return;

    _messageText->SetKey(KillSeriesKey(_killCount));
    _animation->Self().SetActive(true);
    _animation->Play();
    if (const Ref<BaseGameMode> mode = _gameService->GetGameMode()) mode->SendKillSeriesMessage(_killCount);
}

}  // namespace Quorval
