#pragma once

#include <vector>

#include "engine/canvas/Group.h"
#include "game/data/types/LobbyTypes.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/ui/lobby/bars/MainMenuPanelItem.h"

namespace Quorval {

class IPlayerDataService;
struct GameSettings;

/// One tab: its button and the screen that it opens.
struct MainMenuPanelData {
    void Describe(Fields& fields);

    Ref<MainMenuPanelItem> Item;
    QuorvalDI::ViewName ViewName{};
    Quorval::MainMenuTab MainMenuTab{};
};

/// The lobby's tab bar. It opens the screen of the selected tab and marks the tabs on which something waits.
class MainMenuPanel : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    void OnClickAction(MainMenuPanelItem& panelItem, bool instant);
    void CheckNotifyIcons();
    /// Throws for a tab that the bar lacks.
    MainMenuPanelItem& GetMainMenuPanelItemByTab(MainMenuTab tab) const;

    /// From left to right.
    std::vector<MainMenuPanelData> ItemsData;

private:
    void onAppInitialized() override;
    void OnStart() override;
    Routine OpenCurrentTab();
    void MoveHighlight(const MainMenuPanelItem& item, bool instant);
    void ShowName(const MainMenuPanelItem& item);
    /// False when that view's tab is the selected one, which never shows a dot.
    bool ShowDot(ViewName view);

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<GameSettings> _gameSettings{this};

    float _fadeDuration = 0.5f;
    Ref<Image> _hoverImage;
    Ref<Group> _ticker;
    Ref<Text> _menuNameText;
    Ref<Text> _menuNameExtendedText;
    Ref<Text> _menuNameExtendedDescText;

    Tween _highlightMove;
};

}  // namespace Quorval
