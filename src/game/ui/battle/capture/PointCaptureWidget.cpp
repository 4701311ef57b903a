/*
 * Turns the match's notifications into the capture panel: scores move the two bars, a point's
 * change goes to the element of the same index, and kills wait in turn for one banner. Handlers
 * are subscribed in onAppInitialized, and OnStart then asks for the points whose markers
 * OnAttachIndicator builds. A kill's points are released when its banner ends, not when the tank
 * is destroyed. The last accepted score list is kept for the table that a tap opens, and the blink
 * sound's source is kept so that it can be stopped later.
 */
#include "game/ui/battle/capture/PointCaptureWidget.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/ISoundService.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/network/Network.h"
#include "game/ui/battle/capture/BasePointCapture.h"
#include "game/ui/battle/capture/PointIndicatorWidget.h"
#include "game/ui/battle/capture/SideScore.h"
#include "game/ui/battle/hud/BattleTexts.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/hud/messages/KillMessagesListItem.h"
#include "game/ui/battle/hud/messages/PlayerAnimatedNotification.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {

namespace {

const Registered<PointCaptureWidget> registered;

/// As long as the game screen's skull shows.
constexpr float KillPointsDelay = 1.8f;
/// Metres over the point.
constexpr float IndicatorHeight = 10;

}  // namespace

void PointCaptureWidget::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("ourScore", ourScore);
    fields.Required("enemyScore", enemyScore);
    fields.Required("BGWinImage", BGWinImage);
    fields.Required("BGWinCanvasGroup", BGWinCanvasGroup);
    fields.Required("ourWinColor", ourWinColor);
    fields.Required("enemyWinColor", enemyWinColor);
    fields.Required("pointCaptureElements", pointCaptureElements);
    fields.Required("PlayerCaptureNotification", PlayerCaptureNotification);
    fields.Required("PlayerDestroyEnemyNotification", PlayerDestroyEnemyNotification);
    fields.Required("ourPlayerName", ourPlayerName);
    fields.Required("playerRankItem", playerRankItem);
    fields.Required("enemyRankItem", enemyRankItem);
    fields.Required("alliasColor", _alliasColor);
    fields.Required("enemyColor", _enemyColor);
    fields.Required("indicatorTemplate", _indicatorTemplate);
    fields.Required("indicatorFixPosition", _indicatorFixPosition);
    fields.Required("indicatorsLayer", _indicatorsLayer);
    fields.Optional("killMessagesList", _killMessagesList);
    fields.Optional("killMessageTemplate", _killMessageTemplate);
}

void PointCaptureWidget::onAppInitialized() {
    PlayerCaptureNotification->Self().SetActive(false);
    PlayerDestroyEnemyNotification->Self().SetActive(false);
    // The banner hands back the kill that AnnounceKillPoints stored in AnimationEndCallbackData.
    PlayerDestroyEnemyNotification->AnimationEndCallback = [this](const Payload& kill) {
        OnPlayerDestroyEnemyTankAnimationEnd(kill);
    };
    ourPlayerName->SetLiteral(Use<Network>().LocalPlayer().nickName);
    ShowRanks();
    _button->clicked.Connect(*this, &PointCaptureWidget::OnWidgetClick);

    subscribe(NotificationType::AttachCapturePointIndicator, &PointCaptureWidget::OnAttachIndicator);
    subscribe(NotificationType::UpdateCapturePoint, &PointCaptureWidget::OnEachPointProgressChange);
    subscribe(NotificationType::UpdatePlayerScore, &PointCaptureWidget::OnPlayerScoreUpdate);
    subscribe(NotificationType::PlayerCaptureThePoint, &PointCaptureWidget::OnPlayerCaptureThePoint);
    subscribe(NotificationType::PlayerLostThePoint, [] { Sounds::PlayJingle(Sounds::MusicFXLostPoint); });
    // Each kill starts a routine of its own, because the announcement waits over many frames.
    subscribe(NotificationType::EnemyTankDestroyed, [this](const Payload& kill) { Run(AnnounceKillPoints(kill)); });
    subscribe(NotificationType::KillMessage, &PointCaptureWidget::OnKillMessage);
    subscribe(NotificationType::KillSeriesMessage, &PointCaptureWidget::OnKillSeriesMessage);
}

void PointCaptureWidget::OnStart() {
    // The points answer through OnAttachIndicator, so that handler has to be subscribed before
    // this is sent.
    dispatch(NotificationType::RequestAttachCapturePointIndicator);
}

void PointCaptureWidget::OnDestroy() {
    // Stopping goes through the injected _soundService, so it is done before the base class tears
    // down.
    StopBlinkSound();
    DIBehaviour::OnDestroy();
}

void PointCaptureWidget::ShowRanks() {
    const int playerRank = _playerDataService->Rank();
    playerRankItem->SetRank(playerRank);
    // The enemy's rank is not read from any player in the match; it is worked out from the
    // player's own.
    enemyRankItem->SetRank(LocalPlayer::OpponentRank(playerRank));
}

void PointCaptureWidget::OnWidgetClick() {
    // The list is still ordered by side, not as ours and theirs, and is empty until a score has
    // been accepted.
    Dialogs::Show(ViewName::StatsScreen, DialogCreationOptions::None, _playersScore);
}

void PointCaptureWidget::OnAttachIndicator(const Behaviour& trigger, CapturePoint& point, std::string label) {
    auto& indicator = Instantiate(_indicatorTemplate, _indicatorsLayer.Get()).Require<PointIndicatorWidget>();
    // The position is taken once, so the marker does not follow a trigger that moves. A trigger at
    // height 2 gets its marker at 12.
    indicator.Init(trigger.Self().Position() + Axis::Up * IndicatorHeight, label, point, *_indicatorFixPosition);
}

void PointCaptureWidget::OnEachPointProgressChange(const Payload& payload) {
    CapturePoint* point = payload.Get<CapturePoint*>();
    // Only a payload that holds the point and nothing else is handled; longer ones are ignored.
    if (!point || payload.Size() > 1) return;
    const int index = point->PointIndex();
    // The index comes from the point and picks an element, so with three elements only 0 to 2
    // pass.
    if (index < 0 || index >= std::ssize(pointCaptureElements)) return;
    pointCaptureElements[static_cast<std::size_t>(index)]->Follow(
        *point, CaptureShare(*point), _gameSettings->HUDPlayerColor, _gameSettings->HUDEnemyColor);
}

// Taken by value so that the list can be moved into _playersScore once Scores::From has read it. A
// rejected list leaves the earlier scores on show and in store.
void PointCaptureWidget::OnPlayerScoreUpdate(std::vector<int> bySide) {
    const std::optional<Scores> scores = Scores::From(bySide);
    if (!scores) return;
    _playersScore = std::move(bySide);
    ourScore->Show(scores->ours);
    enemyScore->Show(scores->theirs);

    // IsCloseToWinning reads the bar, so these checks have to follow the Show calls above.
    if (enemyScore->IsCloseToWinning()) enemyScore->Flash();
    // Only our own near win starts the sound; the enemy's just flashes.
    if (ourScore->IsCloseToWinning()) {
        RestartBlinkSound();
        ourScore->Flash();
    }
    // Reaching the winning score exactly is enough. Should both sides reach it in one update, the
    // enemy's colour is set last and stays.
    if (scores->ours >= Scores::ToWin()) ShowWinner(ourWinColor);
    if (scores->theirs >= Scores::ToWin()) ShowWinner(enemyWinColor);
}

// Nothing in this class fades the background out again.
void PointCaptureWidget::ShowWinner(Color color) {
    BGWinImage->color = color;
    BGWinCanvasGroup->FadeTo(1, 0.6f);
}

void PointCaptureWidget::RestartBlinkSound() {
    // Each near-win update comes through here. Without this stop the new source would replace the
    // old one in _blinkSoundSource, and the widget could no longer stop the earlier sound.
    StopBlinkSound();
    _blinkSoundSource = _soundService->PlaySound(Sounds::SoundFXCount, true, false);
}

void PointCaptureWidget::StopBlinkSound() {
    // The exchange empties the field before the stop, so a second call finds nothing to do. That
    // lets both RestartBlinkSound and OnDestroy call this whether or not a sound is playing.
    if (const Ref<SoundSource> source = std::exchange(_blinkSoundSource, nullptr)) _soundService->StopSound(*source);
}

void PointCaptureWidget::OnPlayerCaptureThePoint() {
    PlayerCaptureNotification->Play();
    PlayerCaptureNotification->SetMessageText(_localeService->GetString(_gameSettings->messagePointCaptured));
    Sounds::PlayJingle(Sounds::MusicFXCapturePoint);
}

// The kill is taken by value because the routine outlives the notification that started it; a
// reference could dangle after the first wait.
Routine PointCaptureWidget::AnnounceKillPoints(Payload kill) {
    co_await Seconds(KillPointsDelay);
    // The points come when the banner ends, so each kill waits for its own turn with it.
    while (PlayerDestroyEnemyNotification->Self().IsActive()) co_await NextFrame();
    // The data is set before Play so that the end callback gets this kill and not the one before.
    // There is no wait between the check above and Play, so another waiting kill cannot take the
    // banner in between.
    PlayerDestroyEnemyNotification->AnimationEndCallbackData = kill;
    PlayerDestroyEnemyNotification->Play();
    const int points = _gameSettings->PointCaptureSettings.pointsPerTankDestroy;
    // The number in the payload is the side that lost the tank, so a friend's loss is announced in
    // the enemy's colour, as points for them.
    const Color color = LocalPlayer::IsFriend(kill.Get<int>()) ? _enemyColor : _alliasColor;
    const std::string text = Format(_localeService->GetString("ids_x_points"), points);
    PlayerDestroyEnemyNotification->SetMessageText(Format("<color=#{0}>{1}</color>", color.Hex(), text));
}

void PointCaptureWidget::OnPlayerDestroyEnemyTankAnimationEnd(const Payload& kill) {
    // The same payload is passed on, so the receiver also gets the side that lost the tank. The
    // score to flash is the other side's.
    dispatch(NotificationType::EnemyTankDestroyedAddPoints, kill);
    (LocalPlayer::IsFriend(kill.Get<int>()) ? enemyScore : ourScore)->Flash();
}

void PointCaptureWidget::OnKillMessage(int killerId, int victimId) {
    const PlayerGameInfoPtr killer = LocalPlayer::FindGameInfo(killerId);
    const PlayerGameInfoPtr victim = LocalPlayer::FindGameInfo(victimId);
    // If either id is unknown, the whole message is dropped.
    if (!killer || !victim) return;
    // Only the killer's side is looked up; the victim gets the opposite colour.
    const bool byUs = LocalPlayer::IsFriend(killer->team);
    _killMessageTemplate->AddCopyTo(*_killMessagesList)
        .SetData(killer->name, victim->name, byUs ? _alliasColor : _enemyColor, byUs ? _enemyColor : _alliasColor);
}

void PointCaptureWidget::OnKillSeriesMessage(int playerId, int count) {
    const PlayerGameInfoPtr player = LocalPlayer::FindGameInfo(playerId);
    if (!player) return;
    // A series reuses the kill row, with the series wording in the victim's place. Both parts
    // share one colour, as they concern the same player.
    const Color color = LocalPlayer::IsFriend(player->team) ? _alliasColor : _enemyColor;
    _killMessageTemplate->AddCopyTo(*_killMessagesList)
        .SetData(player->name, _localeService->GetString(KillSeriesKey(count)), color, color);
}

}  // namespace Quorval
