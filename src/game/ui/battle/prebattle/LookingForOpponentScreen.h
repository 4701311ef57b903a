#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace Quorval {

class IAnalyticsService;
class ILocaleService;
class ITutorialService;
class IZandorMultiplayerService;
struct GameSettings;
enum class MatchMakingResult;

/// Shown during the search for a room. It waits for an opponent, or long enough to settle for bots, and then hands
/// over to the loading of the arena.
class LookingForOpponentScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    void OnExitButtonClick();
    void OnStartButtonClick() { _waitingForPlayerTime = 0; }
    /// Advances the countdown by a frame.
    bool CanLoadLevel();

private:
    void onAppInitialized() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Routine Search();
    Routine WaitForOpponent();
    Routine HandOver();
    void Dismiss();
    void ReportWait(MatchMakingResult result);

    Inject<ITutorialService> _tutorialService{this};
    Inject<IZandorMultiplayerService> _zandorMultiplayerService{this};
    Inject<GameSettings> _gameSettings{this};
    Inject<ILocaleService> _localeService{this};
    Inject<IAnalyticsService> _analyticsService{this};

    Ref<Button> _exitButton;
    Ref<Button> _startWithBotButton;
    Ref<Text> _waitTimerText;
    Ref<Text> _standbyText;
    bool _forceOffline = false;
    float waitingForPlayerTime = 15;

    RoutineHandle _search;
    /// The running countdown.
    float _waitingForPlayerTime = 0;
    float _startTimer = 0;
    bool _wasConnected = false;
    /// Empty once the wait has been reported.
    std::optional<float> _startWaitTime;
};

}  // namespace Quorval
