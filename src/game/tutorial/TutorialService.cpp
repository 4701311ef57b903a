/*
 * Walks the player through TutorialList, one overlay at a time. The start notification resets the
 * step to -1 and may join a room for the battle; each next-step notification then raises the step
 * by one and opens its overlay a few frames later. The run ends after the last step, when a step
 * has no settings, or when the player leaves the battle too early. TutorialStep and IsTutorialRun
 * are public state that lessons write as well, so they may have changed after any wait.
 */
#include "game/tutorial/TutorialService.h"

#include "engine/core/EnumName.h"
#include "engine/input/Input.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/network/Network.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/analytics/IAnalyticsService.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tutorial/TutorialSettings.h"

namespace Quorval {
namespace {

/// Time for the screen that asked for a step to lay itself out.
constexpr int FramesBeforeDialog = 3;

}  // namespace

// The index is converted to an unsigned one, so -1 becomes a huge number and `at` throws.
TutorialType TutorialService::GetStepTutorialType() const {
    return TutorialList.at(TutorialStep);
}

int TutorialService::GetStepIndex(TutorialType type) const {
    const auto found = std::ranges::find(TutorialList, type);
    return found == TutorialList.end() ? -1 : static_cast<int>(found - TutorialList.begin());
}

bool TutorialService::IsFirstTutorialBattle() const {
    return IsTutorialRun && UserDBManager::user().Current().tutorialBattleCount == 0;
}

bool TutorialService::IsTutorialBattleDue() const {
    return IsTutorialRun && UserDBManager::user().Current().completeTutorialStages == 0;
}

std::vector<NotificationType> TutorialService::observedNotifications() const {
    return {NotificationType::StartMainMenuTutorial, NotificationType::ShowNextStepMainMenuTutorial};
}

void TutorialService::onNotification(NotificationType notificationType, const Payload&) {
    if (notificationType == NotificationType::StartMainMenuTutorial) {
        StartTutorial();
    } else if (IsTutorialRun) {
        ShowNextStep();
    }
}

void TutorialService::OnUpdate() {
    // The lessons overwrite balances, so this shortcut is for developers only. Typing uses up its keys.
    if (!Use<Input>().WasPressed(Key::G) || !UserDBManager::WasInited() || _applicationSettings->Production) return;
    notify(NotificationType::StartMainMenuTutorial);
    notify(NotificationType::ShowNextStepMainMenuTutorial);
}

// GameStep9 has index 9 in the list, so leaving at steps 0 to 8 ends the run, and from 9 on it
// continues. A leave while a room is still being joined does not count.
void TutorialService::OnLeftRoom() {
    // The battle's lessons cannot go on in the lobby. The profile's stage is still 0, so the next start replays them.
    if (!_joining.IsRunning() && TutorialStep < GetStepIndex(TutorialType::GameStep9)) IsTutorialRun = false;
}

void TutorialService::StartTutorial() {
    TutorialStep = -1;
    IsTutorialRun = true;
    // Without this, a second start could leave two joining routines at work.
    _joining.Stop();
    const int stage = UserDBManager::user().Current().completeTutorialStages;
    if (stage == 0 || stage == 2) _joining = Run(JoinTutorialRoom());
}

Routine TutorialService::JoinTutorialRoom() {
    co_await Until([] { return Use<Network>().IsReady(); });
    // While the tutorial runs, a search makes a room of its own.
    _zandorMultiplayerService->JoinRandomRoom(ArenaScene, GameMode::BattleRoyale,
                                              IZandorMultiplayerService::ROOM_SEARCH_COUNT);
    _zandorMultiplayerService->CloseCurrentRoomForOtherPlayers();
    co_await Until([] { return Use<Network>().InRoom(); });
    Use<Network>().SetQueueRunning(false);
    _zandorMultiplayerService->LoadTargetLevel();
}

void TutorialService::ShowNextStep() {
    // With 17 steps the last index is 16, so a request made there finishes the run and leaves the
    // index as it is.
    if (TutorialStep + 1 >= std::ssize(TutorialList)) {
        IsTutorialRun = false;
        UserDBManager::AllowSendProfileToServer();
        _analyticsService->TutorialFinish();
        return;
    }
    ++TutorialStep;
    const TutorialInfo* info = _tutorialSettings->GetTutorialInfoByType(GetStepTutorialType());
    if (!info) {
        logError("The tutorial ends, as its settings do not describe {}", EnumName(GetStepTutorialType()));
        IsTutorialRun = false;
        return;
    }
    _analyticsService->TutorialStep(info->Name, TutorialStep);
    // The overlay ends this once it has set itself up.
    Dialogs::StartBlocking();
    Run(ShowStepDialog());
}

Routine TutorialService::ShowStepDialog() {
    for (int frame = 0; frame < FramesBeforeDialog; ++frame) co_await NextFrame();

    // Looked at again, as the run may have ended or restarted in those frames. With no overlay to
    // open, the blocking has to be ended here.
    if (IsTutorialRun && TutorialStep >= 0) {
        Dialogs::Show(ViewName::MainMenuTutorialDialog, DialogCreationOptions::NoShroud, GetStepTutorialType());
    } else {
        Dialogs::EndBlocking();
    }
}

}  // namespace Quorval
