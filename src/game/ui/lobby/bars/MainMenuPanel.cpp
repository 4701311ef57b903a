/*
 * Switches the lobby between its tabs and keeps their dots up to date. Clicks, menu notifications
 * and the first opening all end in `OnClickAction`, which selects the button, swaps the screens
 * and then checks the dots. That order matters, since `ShowDot` takes a disabled button to be the
 * selected tab. Two of the reasons for a dot are latched in the preferences and so outlive the
 * condition that raised them.
 */
#include "game/ui/lobby/bars/MainMenuPanel.h"

#include <limits>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserRaitingRewardTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/shared/NoticeMarks.h"
#include "game/ui/shared/SkillRules.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {

const Registered<MainMenuPanel> registered;

double SecondsSince(DateTime date) {
    return (Clock::UtcNow() - date).TotalSeconds();
}

/// A flag that stays up, across restarts too, once `raise` has been true.
bool Latched(const char* preference, bool raise) {
    if (raise) Runtime::Prefs().SetInt(preference, 1);
    // Reads the stored value back, so an earlier raise still counts when `raise` is false. It
    // stays until other code writes another value, as `TankScreen::Open` does for
    // `NewTankNotifyIcon`.
    return Runtime::Prefs().GetInt(preference) == 1;
}

}  // namespace

void MainMenuPanelData::Describe(Fields& fields) {
    fields.Required("item", Item);
    fields.Required("view", ViewName);
    fields.Required("tab", MainMenuTab);
}

void MainMenuPanel::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Optional("fadeDuration", _fadeDuration);
    fields.Required("hoverImage", _hoverImage);
    fields.Required("ticker", _ticker);
    fields.Required("menuNameText", _menuNameText);
    fields.Required("menuNameExtendedText", _menuNameExtendedText);
    fields.Required("menuNameExtendedDescText", _menuNameExtendedDescText);
    fields.Required("items", ItemsData);
}

void MainMenuPanel::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    using enum NotificationType;
    subscribe(MoveTopMainMenuPanel, [this] { Self().SetSiblingIndex(std::numeric_limits<int>::max()); });
    subscribe(OpenBankShopMenu, [this] {
        // Set before the click, so that the shop screen finds the tab in place when it opens.
        _playerDataService->ShopTab = ShopTab::Bank;
        OnClickAction(GetMainMenuPanelItemByTab(MainMenuTab::Shop), true);
    });
    subscribe(OpenLevelsMenu, [this] { OnClickAction(GetMainMenuPanelItemByTab(MainMenuTab::Levels), true); });
    subscribe(NewTankListUpdate, &MainMenuPanel::CheckNotifyIcons);
    subscribe(UpdateNotifyIcons, &MainMenuPanel::CheckNotifyIcons);
    // `ShowDot` returns false while the shop is the selected tab or is missing from the bar, and
    // then nothing is latched.
    subscribe(ShowNotifyForTankShopTab, [this] { Latched(NewShopTankNotifyIcon, ShowDot(ViewName::ShopScreen)); });

    for (const MainMenuPanelData& data : ItemsData) {
        data.Item->ViewName = data.ViewName;
        // The button keeps this function, so it holds a `Ref` to the bar and tests it before the
        // call.
        data.Item->OnClickAction = [bar = Ref(this)](MainMenuPanelItem& item, bool instant) {
            if (bar) bar->OnClickAction(item, instant);
        };
    }
}

void MainMenuPanel::OnStart() {
    Run(OpenCurrentTab());
}

Routine MainMenuPanel::OpenCurrentTab() {
    // Read before the wait, so a change of the service's tab during that frame does not alter what
    // is opened.
    const MainMenuTab tab = _playerDataService->MainMenuTab;
    co_await NextFrame();
    // The bar may have begun to close during the frame, and must not open a screen then.
    if (!IsClosing()) OnClickAction(GetMainMenuPanelItemByTab(tab), true);
}

MainMenuPanelItem& MainMenuPanel::GetMainMenuPanelItemByTab(MainMenuTab tab) const {
    const auto found = std::ranges::find(ItemsData, tab, &MainMenuPanelData::MainMenuTab);
    if (found == ItemsData.end()) throw std::logic_error("The tab bar lacks a tab that was asked for");
    return *found->Item;
}

void MainMenuPanel::OnClickAction(MainMenuPanelItem& panelItem, bool instant) {
    // All buttons are enabled first and the chosen one is disabled after, so that no earlier
    // selection remains whichever tab it was.
    for (const MainMenuPanelData& data : ItemsData) data.Item->EnableButton(_fadeDuration, instant);
    panelItem.DisableButton(_fadeDuration, instant);
    MoveHighlight(panelItem, instant);
    ShowName(panelItem);

    const ViewName view = panelItem.ViewName;
    _ticker->alpha = view == ViewName::BattleScreen || view == ViewName::HangarScreen ? 1 : 0;
    // Closes the view about to be shown as well, so choosing the same tab again through a
    // notification opens its screen afresh.
    for (const MainMenuPanelData& data : ItemsData) Dialogs::Close(data.ViewName, true);
    Dialogs::Show(view, DialogCreationOptions::NoShroud);
    // Has to come after `DisableButton`: the new tab loses its dot, and the tab just left may get
    // one.
    CheckNotifyIcons();
}

void MainMenuPanel::MoveHighlight(const MainMenuPanelItem& item, bool instant) {
    _hoverImage->Self().SetActive(true);
    // A move still running from the last click would pull the highlight towards the old tab.
    _highlightMove.Kill();
    _highlightMove = Tweens::Move(_hoverImage->Self(), item.Self().Position(), _fadeDuration).With(Ease::OutQuart);
    // An instant switch jumps to the end and stays silent, as no finger has tapped.
    instant ? _highlightMove.Complete() : Sounds::Play(Sounds::UITap);
}

void MainMenuPanel::ShowName(const MainMenuPanelItem& item) {
    // All three are emptied first, because the two layouts below fill different texts and the
    // other's would stay on screen.
    for (const Ref<Text>& text : {_menuNameText, _menuNameExtendedText, _menuNameExtendedDescText}) text->Set({});
    const bool arsenal = item.ViewName == ViewName::ArsenalScreen;
    if (!arsenal && item.ViewName != ViewName::HangarScreen) return _menuNameText->SetKey(item.Label());
    _menuNameExtendedText->SetKey(item.Label());
    _menuNameExtendedDescText->SetKey(arsenal ? "ids_arsenal_desc" : "ids_hangar_desc");
}

bool MainMenuPanel::ShowDot(ViewName view) {
    const auto found = std::ranges::find_if(ItemsData, [&](const MainMenuPanelData& data) {
        return data.ViewName == view && data.Item->IsButtonEnabled();
    });
    if (found != ItemsData.end()) found->Item->NotifyIconShow(true);
    return found != ItemsData.end();
}

void MainMenuPanel::CheckNotifyIcons() {
    // Starting from no dots lets one vanish once its reason has passed; the checks below only ever
    // raise them.
    for (const MainMenuPanelData& data : ItemsData) data.Item->NotifyIconShow(false);

    const UserRecord& profile = UserDBManager::user().Current();
    // The comparison is strict: with a setting of 3600 seconds, an age of exactly 3600 is not due
    // yet, while 3601 is.
    const bool cardsDue =
        SecondsSince(profile.shopTankSlotsGenerationDate) > _gameSettings->shopTankSlotUpdateTimeInSeconds;
    const bool newTanks = Latched(NewTankNotifyIcon, !_playerDataService->NewTanksList().empty());

    // `Latched` stands first because `||` skips its right side when the left is true. Behind the
    // chest check it would not store the flag while a free chest is due.
    if (Latched(NewShopTankNotifyIcon, cardsDue) || Chests::IsFreeChestDue()) ShowDot(ViewName::DailyScreen);
    if (UserDBManager::userRaitingReward().CanGetAnyReward()) ShowDot(ViewName::LevelsScreen);
    if (newTanks || DBManager::tankUpgradeTable().CanUpgradeAnyTank()) ShowDot(ViewName::ArsenalScreen);
    if (CanLearnAnySkill()) ShowDot(ViewName::SkillTreeScreen);
}

}  // namespace Quorval
