/*
 * Runs the search as a coroutine, while OnUpdate() draws its state and watches the connection.
 * Search() passes through WaitForOpponent(), an optional switch to offline play, and HandOver().
 * Both sides share _waitingForPlayerTime: CanLoadLevel() counts it down, the bot button zeroes it
 * to end the wait, and the text says "starting" once it is used up. The exit button and a lost
 * connection both end in Dismiss(), which stops the coroutine. The start time is emptied when the
 * wait is reported, so analytics hears of it once at most.
 */
#include "game/ui/battle/prebattle/LookingForOpponentScreen.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/network/Network.h"
#include "game/framework/utility/URandom.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<LookingForOpponentScreen> registered;

// In seconds; the lower end of the random wait in WaitForOpponent().
constexpr float ShortestWait = 2;

bool InRoom() {
    return Use<Network>().InRoom();
}

}  // namespace

void LookingForOpponentScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("exitButton", _exitButton);
    fields.Required("startWithBotButton", _startWithBotButton);
    fields.Required("waitTimerText", _waitTimerText);
    fields.Required("standbyText", _standbyText);
    fields.Optional("forceOffline", _forceOffline);
    fields.Optional("waitingForPlayerTime", waitingForPlayerTime);
}

void LookingForOpponentScreen::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    _startTimer = waitingForPlayerTime;
    // The countdown is drawn a second in. Until then the search has only begun: it is not about to start a match, and
    // may be left.
    _waitingForPlayerTime = _tutorialService->IsTutorialRun ? 0 : waitingForPlayerTime;
    _wasConnected = Use<Network>().IsConnected();
    _startWithBotButton->Self().SetActive(false);
    _exitButton->clicked.Connect(*this, &LookingForOpponentScreen::OnExitButtonClick);
    OnTap(_startWithBotButton, &LookingForOpponentScreen::OnStartButtonClick);
    _standbyText->Set(Format("{0} {1}s", _localeService->GetString("ids_standby_time"), waitingForPlayerTime));
    _search = Run(Search());
}

Routine LookingForOpponentScreen::Search() {
    _startWaitTime = Clock::Time();
    co_await Seconds(1);
    co_await WaitForOpponent();
    if (_forceOffline) {
        _zandorMultiplayerService->SwitchToOffline();
        co_await Until([] { return Use<Network>().IsReady(); });
        _zandorMultiplayerService->CreateRoom();
    }
    co_await Until(InRoom);
    if (Use<Network>().IsMaster() && !_tutorialService->IsTutorialRun) co_await Seconds(1);
    co_await NextFrame();
    co_await NextFrame();
    co_await HandOver();
}

Routine LookingForOpponentScreen::WaitForOpponent() {
    _waitingForPlayerTime = _tutorialService->IsTutorialRun ? 0 : waitingForPlayerTime;
    if (UserDBManager::user().Current().playerLevel <= _gameSettings->playingOnlyWithBotOnPlayerRank) {
        // Up to the configured rank the wait is random. With 15 seconds set and a random value of
        // 0.5 it is 2 + (15 - 2) * 0.5 = 8.5 seconds; in the tutorial the other end is 0, and the
        // same value gives 1.
        _waitingForPlayerTime = Lerp(ShortestWait, _waitingForPlayerTime, URandom::core().value());
        // The extra second is the one that Search() has already spent: with 8.5 left the text
        // starts at 9.5 - 8.5 = 1.
        _startTimer = _waitingForPlayerTime + 1;
        // CanLoadLevel() is what takes time off, so on this path the countdown stands still until
        // there is a room.
        co_await Until(InRoom);
    }
    while (!CanLoadLevel()) co_await NextFrame();
}

bool LookingForOpponentScreen::CanLoadLevel() {
    const bool alone = !Use<Network>().HasOtherPlayers();
    if (alone) {
        // Time runs only while the player is alone. Anyone else in the room ends the wait at once,
        // however much is left.
        _waitingForPlayerTime -= Clock::Delta();
        if (_waitingForPlayerTime > 0) return false;
    }
    AnalyticState::Game().withBot = alone;
    _zandorMultiplayerService->StopRandomJoinCycle();
    return true;
}

Routine LookingForOpponentScreen::HandOver() {
    // What the room sends from now on is meant for objects in the arena.
    Use<Network>().SetQueueRunning(false);
    AnalyticState::Game().Clear();
    // This empties the start time, so that OnDestroy() does not report the same wait again as
    // left.
    ReportWait(MatchMakingResult::Matched);
    // A negative level leaves nothing to load, so the hand-over turns into an exit.
    if (_zandorMultiplayerService->TargetGameLevel() < 0) co_return OnExitButtonClick();

    // The lobby is about to go, so there is nothing left to exit to.
    _exitButton->interactable = false;
    for (const ViewName view : {ViewName::MainMenuPanel, ViewName::TopPanel, ViewName::BattleScreen})
        Dialogs::Close(view);
    co_await NextFrame();
    Dialogs::Show(ViewName::LoadingScreen,
                  DialogCreationOptions::DisplayWithoutAnimation | DialogCreationOptions::NoShroud);
    close();
    _zandorMultiplayerService->LoadTargetLevel();
}

void LookingForOpponentScreen::OnExitButtonClick() {
    if (_tutorialService->IsTutorialRun) return;
    Sounds::Play(Sounds::UITap);
    _waitingForPlayerTime = waitingForPlayerTime;
    // Stops Search() first, so that it cannot go on to load an arena while the room is being left.
    Dismiss();
    _zandorMultiplayerService->StopRandomJoinCycle();
    _zandorMultiplayerService->LeaveRoom(false);
    _zandorMultiplayerService->SwitchToOffline();
}

void LookingForOpponentScreen::Dismiss() {
    _search.Stop();
    // HandOver() may have paused the queue, and nothing else in this class starts it again.
    Use<Network>().SetQueueRunning(true);
    Dialogs::Close(ViewName::LoadingScreen);
    close();
}

void LookingForOpponentScreen::OnUpdate() {
    if (IsClosing()) return;
    const Network& network = Use<Network>();
    // Remembers that there has been a connection. Without this the next line would take one that
    // is still being made for one that was lost.
    _wasConnected |= network.IsConnected();
    if (_wasConnected && !network.IsConnected()) return Dismiss();

    // Tested before the other texts, so a used-up countdown reads "starting" even when an opponent
    // is present.
    if (_waitingForPlayerTime <= 0) return _waitTimerText->SetKey("ids_starting");
    _exitButton->Self().SetActive(true);
    if (network.HasOtherPlayers()) return _waitTimerText->SetKey("ids_ready");
    // The number counts up: of 15 seconds with 11.6 left, 3.4 have passed and 3 is shown.
    const int waited = RoundToInt(_startTimer - _waitingForPlayerTime);
    _waitTimerText->Set(Format("{0} {1}", _localeService->GetString("ids_waiting"), waited));
}

void LookingForOpponentScreen::OnDestroy() {
    ReportWait(MatchMakingResult::Left);
    BaseDialogController::OnDestroy();
}

void LookingForOpponentScreen::ReportWait(MatchMakingResult result) {
    // Taken and emptied in one step, so a second call finds nothing to report. In the tutorial the
    // value is dropped unreported.
    const auto start = std::exchange(_startWaitTime, std::nullopt);
    if (start && !_tutorialService->IsTutorialRun)
        _analyticsService->Matchmaking(RoundToInt(Clock::Time() - *start), result);
}

}  // namespace Quorval
