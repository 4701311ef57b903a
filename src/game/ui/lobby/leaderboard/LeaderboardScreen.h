#pragma once

#include <array>
#include <optional>

#include "engine/canvas/controls/ScrollView.h"
#include "game/data/types/LobbyTypes.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/lobby/leaderboard/LeaderboardListItem.h"

namespace Quorval {

class IBackendService;
class IPlayerDataService;

/// The best players, of all or among friends, and below them the player's own row.
class LeaderboardScreen : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

private:
    struct Tab {
        void Describe(Fields& fields);

        Ref<Button> button;
        Ref<Object> marker;
    };

    void onAppInitialized() override;
    LeaderboardTab& CurrentTab();
    void OnTabButtonClick(LeaderboardTab tab);
    void OnSocialButtonClick();
    void InitTabs();
    /// Ends the wait. A text key says why there is no list.
    void ReleaseTabButtons(const std::string& notice = {});

    void Load(bool friends);
    void DrawList(const Net::Leaderboard& aroundPlayer, bool friends);

    Inject<IBackendService> _backendService{this};
    Inject<IPlayerDataService> _playerDataService{this};

    /// In the order of `LeaderboardTab`.
    std::array<Tab, 3> _tabs;
    Ref<ScrollView> _scrollView;
    Ref<Object> _leaderboardItemContainer;
    Asset<Template> _itemTemplate;
    Ref<LeaderboardListItem> _playerLeaderboardItem;
    Ref<Object> _loadingWheel;
    Ref<Button> _socialLoginButton;
    Ref<Text> _noticeText;

    Net::Leaderboard _leaderboard;
};

}  // namespace Quorval
