#pragma once

#include <array>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/framework/dialogs/TallScreen.h"
#include "game/ui/battle/result/MatchOutcome.h"
#include "game/ui/battle/result/MatchPayout.h"

namespace Quorval {

class IAdvertisementService;
class IAnalyticsService;
class IBackendService;
class ILevelLoaderService;
class IPlayerDataService;
class ITutorialService;
class IZandorMultiplayerService;
class LevelItem;
class RankItem;
class ResultHeadline;
class ResultRewards;
struct GameSettings;

/// Ends every match. Everything is granted as it opens, before any button can be pressed.
class ResultDialog : public BaseDialogController {
public:
    enum class ResultTab { Reward, Team };

    void Describe(Fields& fields) override;

    void OnDoubleRewardButtonClick();
    void OnOpenCaseButtonClick();
    /// A press cuts the opening banner short; once the rewards show, the next one leaves.
    void OnButtonExit();
    void OnButtonRestart();
    void OnTabButtonClick(ResultTab tab);

private:
    struct Tab {
        void Describe(Fields& fields);

        Ref<Button> button;
        Ref<Object> mark;
        Ref<Object> body;
    };

    void onAppInitialized() override;
    void SetButtonListeners() override;
    void OnDestroy() override;
    void OnUpdate() override;

    MatchOutcome ReadOutcome() const;
    void ShowOutcome();
    void ReportMatch(int rank) const;
    void ShowScoreTable() const;
    Routine PauseOnBanner();
    static void ShowCount(const std::vector<Ref<Text>>& texts, int value);
    void ShowGain(Text& text, int gain) const;
    void OnResultDialogRewardShow();
    void OnPlayUIResultScreenSound();
    void ExitToLobby();
    void LeaveRoom();

    Inject<ITutorialService> _tutorialService{this};
    Inject<IAnalyticsService> _analyticsService{this};
    Inject<ILevelLoaderService> _levelLoaderService{this};
    Inject<IPlayerDataService> _playerDataService{this};
    Inject<IBackendService> _backendService{this};
    Inject<IAdvertisementService> _advertisementService{this};
    Inject<IZandorMultiplayerService> _zandorMultiplayerService{this};
    Inject<GameSettings> _gameSettings{this};

    Ref<Animator> _animator;
    float _pauseAnimationDelay = 0.5f;
    float _pauseAnimationDuration = 5;
    std::vector<Ref<ResultHeadline>> _headlines;
    Ref<Image> _resultBG;
    Color _victoryBGColor;
    Color _defeatBGColor;
    Ref<Text> _ourPlayerName;
    Ref<RankItem> _playerRankItem;
    /// The rank of the player met, or the player's own against bots.
    Ref<RankItem> _enemyRankItem;
    Ref<LevelItem> _levelItem;
    Ref<Text> _placeTextStatic;
    Ref<Text> _killsCount;
    Ref<Text> _killsText;
    Ref<Text> _placementText;
    /// On the banner, and again among the details.
    std::vector<Ref<Text>> _currentRatingText;
    std::vector<Ref<Text>> _incomingRatingText;
    std::vector<Ref<Text>> _currentExpText;
    std::vector<Ref<Text>> _incomingExpText;
    /// Of both gains.
    Color _victoryRatingTextColor;
    Ref<ResultRewards> _rewards;
    Ref<Button> _videoButton;
    Ref<Button> _openCaseButton;
    Ref<Text> _openCasePriceTextButton;
    Ref<Button> _restartButton;
    Ref<Button> _exitButton;
    /// In the order of ResultTab.
    std::array<Tab, 2> _tabs;
    Asset<Template> _statsItemTemplate;
    Ref<Object> _aliesStatsContainer;
    Ref<Object> _enemiesStatsContainer;
    /// The headings of both lists, and the captured points' column headings, which a match without sides changes.
    Ref<Text> _alliesHeading;
    Ref<Text> _enemiesHeading;
    std::vector<Ref<Object>> _captureHeadings;
    /// The tabs and their pages, and what they lie between; on a taller screen they grow into the room there.
    Ref<Widget> _middle;
    Ref<Widget> _middleTop;
    Ref<Widget> _middleBottom;
    GrowingHeights _middleHeight;

    int _playerRank = 0;
    int _enemyRank = 0;
    /// What the counters count up from, and by.
    int _currentRatingPoints = 0;
    int _incomingRatingPoints = 0;
    int _currentExpPoints = 0;
    int _incomingExpPoints = 0;
    MatchOutcome _outcome;
    MatchPayout _payout;
    bool _mayExit = false;
    bool _rewardsShown = false;
};

}  // namespace Quorval
