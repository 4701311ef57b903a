/*
 * Turns battle notifications into messages on the screen. News lines wait in a queue that OnUpdate
 * empties one at a time, while the skull, the countdown and the battle banner each run as a
 * routine that fades a group or image. The game phase chooses between countdown and banner, and
 * can come from a notification or from a direct call to CheckGamePhase.
 */
#include "game/ui/battle/hud/messages/BattleAnnouncer.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/network/Network.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/tanks/Match.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/hud/BattleTexts.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/messages/UniversalNotification.h"

namespace Quorval {

namespace {
const Registered<BattleAnnouncer> registered;
}

void BattleAnnouncer::Describe(Fields& fields) {
    fields.Required("notificationTemplate", _notificationTemplate);
    fields.Required("waitingTextCanvasGroup", _waitingTextCanvasGroup);
    fields.Required("waitingText", _waitingText);
    fields.Required("battleTextCanvasGroup", _battleTextCanvasGroup);
    fields.Optional("battleTextShowTime", _battleTextShowTime);
    fields.Optional("battleTextHideDuration", _battleTextHideDuration);
    fields.Required("SkullIcon", SkullIcon);
}

void BattleAnnouncer::onAppInitialized() {
    _universalNotification = Instantiate(_notificationTemplate, &Self()).Require<UniversalNotification>();
    // Being inactive marks the widget as free, which OnUpdate relies on to show the first line.
    _universalNotification->Self().SetActive(false);
    SkullIcon->Self().SetActive(false);
    subscribe(NotificationType::UniversalNotification, &BattleAnnouncer::OnUniversalNotification);
    subscribe(NotificationType::EnemyTankDestroyed, &BattleAnnouncer::OnEnemyTankDestroyed);
    subscribe(NotificationType::SetGamePhase, [this](std::optional<GamePhase> phase) {
        if (phase) CheckGamePhase(*phase);
    });
}

// A notification without text is dropped, and one without a colour takes the widget's standard
// one. The colour goes into the line itself, so lines of different colours can share the queue.
void BattleAnnouncer::OnUniversalNotification(std::optional<std::string> text, std::optional<Color> color) {
    if (!text) return;
    const std::string hex = color.value_or(_universalNotification->standartColor).Hex().substr(0, 6);
    _notifications.push_back(Format("<color=#{0}>{1}</color>", hex, *text));
}

void BattleAnnouncer::OnUpdate() {
    // Lines stay queued while another is showing or no tank is followed, so none is lost by coming
    // early.
    if (_notifications.empty() || _universalNotification->Self().IsActive() || !LocalPlayer::FollowedTank()) return;
    _universalNotification->text->Set(std::move(_notifications.front()));
    _notifications.pop_front();
    _universalNotification->Self().SetActive(true);
}

void BattleAnnouncer::OnEnemyTankDestroyed(int, int, std::optional<bool> destroyedByUs) {
    SkullIcon->Self().SetActive(true);
    // A missing flag counts as a kill by someone else.
    if (destroyedByUs.value_or(false)) Run(FlashSkull());
}

Routine BattleAnnouncer::FlashSkull() {
    co_await SkullIcon->FadeTo(1, 0.5f);
    co_await Seconds(1);
    co_await SkullIcon->FadeTo(0, 0.3f);
}

void BattleAnnouncer::CheckGamePhase(GamePhase phase) {
    if (phase == GamePhase::Playing) Run(ShowBattleBanner());
    // The phase may be reported again while the countdown runs; a second routine would write to
    // the same text and fade the same group.
    if (phase == GamePhase::TestPlaying && !_countdown.IsRunning()) _countdown = Run(CountDown());
}

// Shows the time left until the room's start time plus the waiting time. With a start of 100, a
// wait of 30 and a network time of 118.4, 11.6 seconds remain and are shown as 12. While the start
// is not above 0 the text stays blank and the loop just waits.
Routine BattleAnnouncer::CountDown() {
    constexpr double LastSecondsUnshown = 0.3;
    _waitingText->Set("");
    _waitingTextCanvasGroup->alpha = 1;
    _waitingTextCanvasGroup->Self().SetActive(true);
    do {
        const Network& network = Use<Network>();
        if (const float start = network.CurrentRoom().properties.Get<float>(RoomKey::TestPlayStart); start > 0) {
            const double remaining = start + _gameSettings->waitingTimeForBattleRoyale - network.Time();
            if (remaining <= LastSecondsUnshown) break;
            const std::string time = MinutesAndSeconds(RoundToInt(remaining));
            _waitingText->Set(_localeService->GetString("ids_waiting_players") + " " + time);
        }
        // The phase is tested after this wait, so leaving the warm-up early also ends the
        // countdown.
        co_await NextFrame();
    } while (Match::Phase() == GamePhase::TestPlaying);
    co_await _waitingTextCanvasGroup->FadeTo(0, 0.5f).With(Ease::Linear);
    _waitingTextCanvasGroup->Self().SetActive(false);
}

Routine BattleAnnouncer::ShowBattleBanner() {
    while (Use<Network>().LocalPlayer().properties.Get<int>(PlayerKey::CurrentTank) == 0) co_await NextFrame();
    co_await Seconds(1);
    // This is asked after the waits, so a tutorial that began during them still suppresses the
    // banner.
    if (_tutorialService->IsTutorialRun) co_return;
    _battleTextCanvasGroup->alpha = 0;
    _battleTextCanvasGroup->Self().SetActive(true);
    // This fade is not awaited, so it counts towards the show time: by default 0.5 s fading in,
    // 1.5 s in full, then 0.5 s fading out.
    _battleTextCanvasGroup->FadeTo(1, _battleTextHideDuration);
    co_await Seconds(_battleTextShowTime);
    co_await _battleTextCanvasGroup->FadeTo(0, _battleTextHideDuration);
    _battleTextCanvasGroup->Self().SetActive(false);
}

}  // namespace Quorval
