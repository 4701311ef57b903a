/*
 * Runs the screen after a match, from the victory or defeat banner to the way out.
 * onAppInitialized reads the outcome, shows the figures from before the reward, starts the banner
 * pause and only then grants the payout. PauseOnBanner holds the animation while rating and
 * experience count up; the rewards then come in through OnResultDialogRewardShow, called by a
 * notification or, failing that, at the clip's end. _mayExit and _rewardsShown link that routine
 * with the exit button. The Team tab reads the live match again, while the rest keeps the outcome
 * taken at the start.
 */
#include "game/ui/battle/result/ResultDialog.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "game/battle/GameModeManager.h"
#include "game/battle/IGameService.h"
#include "game/battle/Sides.h"
#include "game/battle/mode/BaseGameMode.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/types/MissionTypes.h"
#include "game/framework/network/Network.h"
#include "game/online/ads/IAdvertisementService.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/backend/IBackendService.h"
#include "game/online/levels/ILevelLoaderService.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/battle/ArenaItem.h"
#include "game/ui/battle/capture/StatsScreenItem.h"
#include "game/ui/battle/hud/LocalPlayer.h"
#include "game/ui/battle/result/ResultHeadline.h"
#include "game/ui/battle/result/ResultRewards.h"
#include "game/ui/shared/ranks/LevelItem.h"
#include "game/ui/shared/ranks/RankItem.h"

namespace Quorval {
namespace {

const Registered<ResultDialog> registered;

constexpr float CountSeconds = 1;
/// How far the tabs and their pages grow on a screen taller than wide ones, and what they keep from the headline and
/// the button below.
constexpr float LargestMiddleGrowth = 1.3f;
constexpr float MiddleGap = 20;

}  // namespace

void ResultDialog::Tab::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("mark", mark);
    fields.Required("body", body);
}

void ResultDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("animator", _animator);
    fields.Optional("pauseAnimationDelay", _pauseAnimationDelay);
    fields.Optional("pauseAnimationDuration", _pauseAnimationDuration);
    fields.Required("headlines", _headlines);
    fields.Required("resultBG", _resultBG);
    fields.Required("victoryBGColor", _victoryBGColor);
    fields.Required("defeatBGColor", _defeatBGColor);
    fields.Required("ourPlayerName", _ourPlayerName);
    fields.Required("playerRankItem", _playerRankItem);
    fields.Required("levelItem", _levelItem);
    fields.Required("placeTextStatic", _placeTextStatic);
    fields.Required("killsCount", _killsCount);
    fields.Required("killsText", _killsText);
    fields.Required("placementText", _placementText);
    fields.Required("enemyRankItem", _enemyRankItem);
    fields.Required("currentRatingText", _currentRatingText);
    fields.Required("incomingRatingText", _incomingRatingText);
    fields.Required("currentExpText", _currentExpText);
    fields.Required("incomingExpText", _incomingExpText);
    fields.Required("victoryRatingTextColor", _victoryRatingTextColor);
    fields.Required("rewards", _rewards);
    fields.Required("videoButton", _videoButton);
    fields.Required("openCaseButton", _openCaseButton);
    fields.Required("openCasePriceTextButton", _openCasePriceTextButton);
    fields.Optional("restartButton", _restartButton);
    fields.Required("exitButton", _exitButton);
    fields.Required("tabs", _tabs);
    fields.Required("statsItemTemplate", _statsItemTemplate);
    fields.Required("aliesStatsContainer", _aliesStatsContainer);
    fields.Required("enemiesStatsContainer", _enemiesStatsContainer);
    fields.Optional("alliesHeading", _alliesHeading);
    fields.Optional("enemiesHeading", _enemiesHeading);
    fields.Optional("captureHeadings", _captureHeadings);
    fields.Optional("middle", _middle);
    fields.Optional("middleTop", _middleTop);
    fields.Optional("middleBottom", _middleBottom);
}

void ResultDialog::onAppInitialized() {
    // The way out is wired first, so that a profile which cannot be saved does not trap the player here.
    BaseDialogController::onAppInitialized();
    if (_middle) _middleHeight.Add(*_middle);
    // Listening comes before anything that may throw, so that the clip's reveal is never missed.
    subscribe(NotificationType::ResultDialogRewardShow, &ResultDialog::OnResultDialogRewardShow);
    subscribe(NotificationType::PlayUIResultScreenSound, &ResultDialog::OnPlayUIResultScreenSound);
    subscribe(NotificationType::ContinueToPurchasingResultDialogCase, &ResultDialog::OnOpenCaseButtonClick);
    // Kept from before the grant, which may change the rank; the screen and the analytics both use
    // this older one.
    _playerRank = _playerDataService->Rank();
    _outcome = ReadOutcome();
    _playerDataService->LastWinnerState = _outcome.isWinner;
    Use<Mixer>().SetParameter("VolumeOfBattle", Mixer::Silence);
    Sounds::PlayJingle(_outcome.isWinner ? Sounds::MusicFXVictory : Sounds::MusicFXLose);
    dispatch(NotificationType::HideGameScreen);
    Dialogs::Close(ViewName::TankChooseScreen);
    ShowOutcome();
    Run(PauseOnBanner());

    // Has to follow ShowOutcome, which reads the old rating and experience, and precede the lines
    // below, which read the granted amounts.
    _payout.Grant(_outcome);
    _rewards->Show(_payout, !_tutorialService->IsTutorialRun);
    ReportMatch(_playerRank);
    dispatch(NotificationType::MissionTargetComplete, MissionTargetTypes::PlayRound);
}

/// On a screen such as 4:3 the tabs and pages would float in bands of spare room; there they grow to fill it.
void ResultDialog::OnUpdate() {
    if (!_middle || !_middleTop || !_middleBottom) return;
    // The free height between the lower edge of the part above and the upper edge of the part
    // below, less a gap at both ends: 900 - 200 - 2 * 20 = 660.
    const float room = _middleTop->ScreenRect().min.y - _middleBottom->ScreenRect().max.y - 2 * MiddleGap;
    _middleHeight.Fill(room, 0, LargestMiddleGrowth);
}

void ResultDialog::SetButtonListeners() {
    OnTap(_videoButton, &ResultDialog::OnDoubleRewardButtonClick);
    OnTap(_restartButton, &ResultDialog::OnButtonRestart);
    _openCaseButton->clicked.Connect(*this, &ResultDialog::OnOpenCaseButtonClick);
    _exitButton->clicked.Connect(*this, &ResultDialog::OnButtonExit);
    // _tabs must hold at least two entries in the order of ResultTab, because OnTabButtonClick
    // uses the enum value as the index.
    OnTap(_tabs[0].button, [this] { OnTabButtonClick(ResultTab::Reward); });
    OnTap(_tabs[1].button, [this] { OnTabButtonClick(ResultTab::Team); });
}

void ResultDialog::OnDestroy() {
    BaseDialogController::OnDestroy();
    // The answer is of no use here, but the backend service keeps the player's place from it.
    if (!Runtime::IsQuitting())
        _backendService->GetGlobalLeaderBoardPlayerPosition(*App::Instance, [](const auto&...) {});
}

// With no mode left the result is the default one: a defeat in place 1 without kills.
MatchOutcome ResultDialog::ReadOutcome() const {
    const auto mode = gameService->GetGameMode();
    return mode ? MatchOutcome::Of(*mode, _gameSettings->battleRoyaleSettings) : MatchOutcome{};
}

void ResultDialog::ShowOutcome() {
    for (const auto& headline : _headlines) headline->Show(_outcome);
    _resultBG->color = _outcome.isWinner ? _victoryBGColor : _defeatBGColor;
    _ourPlayerName->SetLiteral(Use<Network>().LocalPlayer().nickName);
    _playerRankItem->SetRank(_playerRank);
    _enemyRank = LocalPlayer::OpponentRank(_playerRank);
    _enemyRankItem->SetRank(_enemyRank);
    _levelItem->SetLevel(_playerDataService->PlayerLevel());
    _levelItem->SetAdditionalExp(_outcome.reward.exp);
    _levelItem->SetNextRewards();
    _placeTextStatic->Set(Format("#{0}", _outcome.place));
    _killsCount->Set(Format("{0}", _outcome.kills));
    _killsText->Set(Format("+{0}", _outcome.expForKills));
    _placementText->Set(Format("+{0}", _outcome.expForPlace));
    // Read before the rewards are granted, to count up from.
    _currentRatingPoints = _playerDataService->Rating();
    // What the outcome calls exp is the rating gain here. The experience gain below is a separate
    // amount from the settings, chosen by win or loss.
    _incomingRatingPoints = _outcome.reward.exp;
    _currentExpPoints = _playerDataService->PlayerExp();
    _incomingExpPoints = _outcome.isWinner ? _gameSettings->addExpOnWin : _gameSettings->addExpOnLose;
    ShowCount(_currentRatingText, _currentRatingPoints);
    ShowCount(_currentExpText, _currentExpPoints);
    for (const auto& text : _incomingRatingText) ShowGain(*text, _incomingRatingPoints);
    for (const auto& text : _incomingExpText) ShowGain(*text, _incomingExpPoints);
    _videoButton->Self().SetActive(false);
    _openCaseButton->Self().SetActive(false);
    OnTabButtonClick(ResultTab::Reward);
}

// Sends the match to analytics, with the rank passed in from before the grant. The coins must be
// granted already, since softReward takes them from the payout.
void ResultDialog::ReportMatch(int rank) const {
    const ItemRecord* arena = RoomArenaItem();
    const std::string code = arena ? arena->code : "";
    const bool withBot = !Use<Network>().HasOtherPlayers();
    if (!_tutorialService->IsTutorialRun) _analyticsService->SendTankInfo();
    _analyticsService->AddMatchResult(code, withBot, rank);
    // A victory is also reported by arena and once for each entry of spawnedTanks. If the mode is
    // gone, both are left out.
    if (const auto mode = gameService->GetGameMode(); mode && _outcome.isWinner) {
        _analyticsService->AddVictoryArena(code, mode->OurTeam(), withBot, rank);
        for (const auto& [name, level] : mode->spawnedTanks) {
            _analyticsService->AddVictoryTank(name, level, mode->OurTeam(), withBot, rank);
        }
    }
    AnalyticState::Game().softReward = _payout.Coins();
    AnalyticState::Game().userBattleFinishReason = UserBattleFinishReasons::Normal;
    _analyticsService->PlayerBattleFinish();
}

void ResultDialog::OnTabButtonClick(ResultTab tab) {
    for (const Tab& each : _tabs) {
        // The current tab is found by comparing addresses. Its button is switched off while its
        // page is on, so it cannot be pressed twice.
        const bool current = &each == &_tabs[static_cast<std::size_t>(tab)];
        each.button->interactable = !current;
        each.mark->SetActive(current);
        each.body->SetActive(current);
    }
    if (tab == ResultTab::Team) ShowScoreTable();
}

void ResultDialog::ShowScoreTable() const {
    // A fresh reading and not _outcome, whose lists were sorted when the dialog opened and may be
    // out of order by now.
    const MatchOutcome now = ReadOutcome();
    // Without sides the player's own list holds the player alone, against everybody else, and no point is taken.
    const bool sides = Sides::AreTwo();
    if (_alliesHeading) _alliesHeading->SetKey(sides ? "ids_stats_allies" : "ids_stats_you");
    if (_enemiesHeading) _enemiesHeading->SetKey(sides ? "ids_stats_enemies" : "ids_stats_opponents");
    for (const auto& heading : _captureHeadings) heading->SetActive(sides);
    for (const bool isAllies : {true, false}) {
        Object& container = isAllies ? *_aliesStatsContainer : *_enemiesStatsContainer;
        // Rows from an earlier opening go first, or players would be listed twice.
        container.DestroyChildren();
        for (int index = 0; const PlayerGameInfoPtr& info : isAllies ? now.allies : now.enemies) {
            auto& row = Instantiate(_statsItemTemplate, &container).Require<StatsScreenItem>();
            row.SetData(*info, now.IsMvp(*info, isAllies), index++, isAllies);
            row.ShowCaptures(sides);
        }
    }
}

// Waits for the banner, stops the clip there, counts the figures up for one second and holds until
// the pause is over or Exit is pressed. Setting _mayExit at the end means that one press is enough
// once the rewards are up.
Routine ResultDialog::PauseOnBanner() {
    co_await Seconds(_pauseAnimationDelay);
    _animator->SetSpeed(0);
    // With a rating of 1200 and a gain of 30 the text runs from 1200 to 1230.
    Tweens::Count(*this, _currentRatingPoints, _currentRatingPoints + _incomingRatingPoints, CountSeconds,
                  [this](int rating) { ShowCount(_currentRatingText, rating); });
    Tweens::Count(*this, _currentExpPoints, _currentExpPoints + _incomingExpPoints, CountSeconds,
                  [this](int exp) { ShowCount(_currentExpText, exp); });
    // Not cut short by a press on Exit: _mayExit is looked at only after the count has finished.
    co_await Seconds(CountSeconds);
    for (float left = _pauseAnimationDuration; left > 0 && !_mayExit; left -= Clock::Delta()) co_await NextFrame();
    _animator->SetSpeed(1);
    _mayExit = true;
    // The clip's event normally brings the rewards in. A clip that was stopped, cut short or switched off on the way
    // would leave the player before an empty panel, so its end brings them in as well.
    co_await Until([this] { return _rewardsShown || !_animator->IsPlaying(); });
    OnResultDialogRewardShow();
}

// A count below zero is shown as 0; the stored points themselves are not changed.
void ResultDialog::ShowCount(const std::vector<Ref<Text>>& texts, int value) {
    for (const auto& text : texts) text->Set(std::to_string(std::max(value, 0)));
}

void ResultDialog::ShowGain(Text& text, int gain) const {
    text.Set(Format("+{0}", gain));
    text.color = _victoryRatingTextColor;
}

void ResultDialog::OnResultDialogRewardShow() {
    // The notification and PauseOnBanner both come here, and only the first call sets up the
    // offers.
    if (std::exchange(_rewardsShown, true)) return;
    // Outside this case the button keeps the hidden state from ShowOutcome, so a defeat or a
    // tutorial has no video offer.
    if (_outcome.isWinner && !_tutorialService->IsTutorialRun) {
        _videoButton->Self().SetActive(_advertisementService->DoubleRewardReady());
    }
    // Holds a price only when the won chest found no free slot.
    if (const auto& price = _payout.UnlockNowPrice()) {
        _openCaseButton->Self().SetActive(true);
        _openCasePriceTextButton->Set(std::to_string(price->cost));
    }
    // Without an offer the rewards have the panel to themselves.
    _videoButton->Self().Parent()->SetActive(_videoButton->Self().IsActive() || _openCaseButton->Self().IsActive());
    _rewards->Reveal();
}

void ResultDialog::OnPlayUIResultScreenSound() {
    if (_outcome.isWinner) Sounds::Play(Sounds::UIResultScreen);
}

void ResultDialog::OnDoubleRewardButtonClick() {
    // Has to be matched by the end call, so the callback makes that call first, before it looks at
    // the result.
    startBlockingOperation();
    // Hidden at once, and not brought back if the video is broken off, so the offer can be taken
    // up once.
    _videoButton->Self().SetActive(false);
    _advertisementService->ShowDoubleReward(*this, [this](ShowResult result) {
        endBlockingOperation();
        // The order matters: Double is reached only for a finished video, and it refuses a second
        // time.
        if (result != ShowResult::Finished || !_payout.Double()) return;
        _rewards->Show(_payout, !_tutorialService->IsTutorialRun);
        _rewards->Reveal();
    });
}

// Called by the button and by the ContinueToPurchasingResultDialogCase notification, so the price
// and the gems are checked afresh each time. A chest bought already has no price and ends it here.
void ResultDialog::OnOpenCaseButtonClick() {
    const auto price = _payout.UnlockNowPrice();
    if (!price) return;
    // A price of 120 with 90 gems gives 30 missing, which the dialog receives. Exactly enough gems
    // gives 0 and goes on.
    if (const int missing = price->cost - _playerDataService->Gems(); missing > 0) {
        return Dialogs::Show(ViewName::NotEnoughGoldDialog, DialogCreationOptions::None, missing);
    }
    if (!_payout.UnlockChestNow()) return (void)Sounds::Play(Sounds::UITap);
    Sounds::Play(Sounds::UIBuy);
    ExitToLobby();
}

// A press during the pause sets _mayExit, which ends the waiting loop in PauseOnBanner. Further
// presses are ignored until _rewardsShown is set, and the next one leaves.
void ResultDialog::OnButtonExit() {
    // A press before the rewards are up only ends the pause. The banner is held while the rating counts, so the second
    // press of a double click comes long before the rewards page, and would otherwise leave without showing it.
    if (!std::exchange(_mayExit, true) || !_rewardsShown) return;
    Sounds::Play(Sounds::UITap);
    ExitToLobby();
}

void ResultDialog::ExitToLobby() {
    // Exit writes -1 to both settings, where OnButtonRestart writes the last saved level and the
    // current mode.
    _zandorMultiplayerService->SetAutoGameLevel(-1);
    _zandorMultiplayerService->SetAutoGameMode(-1);
    Dialogs::Show(ViewName::LoadingScreen,
                  DialogCreationOptions::DisplayWithoutAnimation | DialogCreationOptions::NoShroud);
    LeaveRoom();
}

void ResultDialog::OnButtonRestart() {
    // Both values are set before LeaveRoom, as in ExitToLobby, so they are in place when the room
    // is left.
    _zandorMultiplayerService->SetAutoGameLevel(_levelLoaderService->LastSavedLevel());
    _zandorMultiplayerService->SetAutoGameMode(
        static_cast<int>(gameService->GetGameModeManager()->currentGameMode.value().gameMode));
    LeaveRoom();
}

void ResultDialog::LeaveRoom() {
    _zandorMultiplayerService->LeaveRoom(true);
    // After the first request neither button can send another.
    _exitButton->interactable = false;
    if (_restartButton) _restartButton->interactable = false;
}

}  // namespace Quorval
