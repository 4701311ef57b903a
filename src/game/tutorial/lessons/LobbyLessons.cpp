#include "game/tutorial/lessons/LobbyLessons.h"

#include <ranges>

#include "engine/canvas/controls/ScrollView.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/audio/Sounds.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/lessons/LessonGuards.h"
#include "game/ui/hangar/info/InfoUpgradePanel.h"
#include "game/ui/hangar/screens/ArsenalScreen.h"
#include "game/ui/lobby/bars/MainMenuPanel.h"
#include "game/ui/lobby/bars/MainMenuPanelItem.h"
#include "game/ui/lobby/battletab/BattleScreen.h"
#include "game/ui/shared/cards/TanksListItem.h"
#include "game/ui/shared/chests/CaseShopItemNew.h"
#include "game/ui/shared/chests/ChestFlyAnimation.h"
#include "game/ui/shop/chests/ShopCasePreviewScreen.h"

namespace Quorval::Lessons {
namespace {

using Then = MainMenuTutorialDialog::Then;

constexpr int GiftChestId = 2;
/// The tank that the tutorial's chest is sure to unlock.
constexpr int NewTankId = 37;

BattleScreen& BattleTab() {
    return RequireView<BattleScreen>(ViewName::BattleScreen);
}
ArsenalScreen& Arsenal() {
    return RequireView<ArsenalScreen>(ViewName::ArsenalScreen);
}

/// How a lesson points at its control.
struct Pointing {
    /// Whether the lesson's own tap sounds beside the button's.
    bool tap = true;
    /// Lifts the hand off the control's middle.
    Vec2 handLift{0};
};

/// Highlights the button that `locate` gives until it is clicked. Screens remake their items when they redraw, so it
/// is asked again whenever that one is gone.
Routine PointAt(MainMenuTutorialDialog& overlay, Button& (*locate)(), Pointing pointing = {}) {
    ClickWatch watch;
    while (!watch.clicked) {
        const Ref<Button> button = locate();
        if (!button->IsRunning() || !button->interactable)
            throw LessonError{button->Self().Name() + " cannot be pressed"};
        overlay.SetTutorialInfo(&button->Self());
        const Highlight highlight{button->Self()};
        watch.Add(*button);
        while (button && !watch.clicked) {
            // It may still be sliding in, and the window may change its size.
            overlay.hands.handCursor->SetPosition({overlay.CentreOf(button->Self()) + pointing.handLift, 0});
            co_await NextFrame();
        }
    }
    if (pointing.tap) Sounds::Play(Sounds::UITap);
}

Routine TapAndClose(MainMenuTutorialDialog& overlay, Button& (*locate)(), Pointing pointing = {}) {
    co_await PointAt(overlay, locate, pointing);
    co_await overlay.ShowCheckAndClose(Then::Wait);
}

/// Keeps the player's input away for a while, or until the overlay goes.
Routine BlockInput(float seconds) {
    const InputBlock block{true};
    co_await Seconds(seconds);
}

/// The screens that a lesson waits for have no time limit: the step's own dialog is opened by them.
template <class View>
Routine UntilOpen(ViewName name) {
    while (!FindView<View>(name)) co_await NextFrame();
}

template <MainMenuTab Tab>
Button& TabButton() {
    return RequireView<MainMenuPanel>(ViewName::MainMenuPanel).GetMainMenuPanelItemByTab(Tab).GetButton();
}

Button& KeyChestButton() {
    if (BattleTab().CaseLobbyItems().empty()) throw LessonError{"the battle tab has no chest"};
    return BattleTab().CaseLobbyItems().front()->BuyButton();
}

Button& OpenForKeysButton() {
    return RequireView<ShopCasePreviewScreen>(ViewName::ShopCasePreviewScreen).UnlockNowButton();
}

Button& NewTankButton() {
    for (const Ref<TanksListItem>& card : Arsenal().Items() | std::views::reverse) {
        if (card->TankRecord()->id == NewTankId) return card->button();
    }
    throw LessonError{"the arsenal has no card of the new tank"};
}

Button& UpgradeButton() {
    return Arsenal().UpgradePanel().UpgradeButton();
}
Button& BattleButton() {
    return BattleTab().BattleButton();
}

void GiveStartResources() {
    const GameSettings& settings = GameSettings::Instance();
    const auto& cards = settings.TanksCardsOnStart;
    const TankRecord* tank = cards.empty() ? nullptr : DBManager::tankTable().GetRecordByItemId(cards.front().cardId);
    if (!tank) throw LessonError{"the first start card names no tank"};

    UserTable& user = UserDBManager::user();
    UserDBManager::Transact([&] {
        UserRecord& profile = user.Current();
        profile.Change([&] {
            profile.coins = std::max(profile.coins, settings.startCoins);
            profile.keys = settings.startKeys;
        });
        user.SetPlayerTankToSlot(DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(tank->id)->id, 0);
    });
}

}  // namespace

Routine ShowMainMenuTutorialStep1(MainMenuTutorialDialog& overlay) {
    GiveStartResources();
    while (BattleTab().IsAnimationPlay) co_await NextFrame();
    co_await BattleTab().ChestFlyAnimation().WaitForComplete();
    UserDBManager::user().SetChestToSlot(0, GiftChestId);
    App::Get<IPlayerDataService>().UpdatePlayerData(true);
    co_await NextFrame();
    co_await TapAndClose(overlay, KeyChestButton);
}

Routine ShowMainMenuTutorialStep2(MainMenuTutorialDialog& overlay) {
    {
        const InputBlock block{true};
        co_await UntilOpen<ShopCasePreviewScreen>(ViewName::ShopCasePreviewScreen);
    }
    // The hand shows at once, but the button cannot be pressed until the preview has settled.
    overlay.Run(BlockInput(overlay.CheckMarkSeconds() + 0.3f));
    co_await TapAndClose(overlay, OpenForKeysButton, {.handLift = {0, 55}});
}

Routine ShowMainMenuTutorialStep4(MainMenuTutorialDialog& overlay) {
    return TapAndClose(overlay, TabButton<MainMenuTab::Arsenal>);
}

Routine ShowMainMenuTutorialStep5(MainMenuTutorialDialog& overlay) {
    {
        InputBlock block{true};
        co_await Seconds(0.35f + overlay.CheckMarkSeconds());
        co_await Arsenal().AnimatedCenterOnItem(NewTankButton().Self().Require<Widget>());
        block.End();

        // A drag on the card would still scroll the list.
        const Ref<ScrollView> list = Arsenal().TanksListScrollRect();
        list->SetEnabled(false);
        const OnExit scrollAgain{[list] {
            if (list) list->SetEnabled(true);
        }};
        co_await PointAt(overlay, NewTankButton);
    }
    App::Notify(NotificationType::UpdateHangarItems);
    co_await overlay.ShowCheckAndClose(Then::NextStep);
}

Routine ShowMainMenuTutorialStep10(MainMenuTutorialDialog& overlay) {
    co_await PointAt(overlay, UpgradeButton);
    UserRecord& profile = UserDBManager::user().Current();
    profile.Change([&profile] {
        profile.completeTutorialStages = 2;
        profile.lastTutorialStep = App::Get<ITutorialService>().GetStepIndex(TutorialType::MainMenuStep7);
    });
    co_await overlay.ShowCheckAndClose(Then::Wait);
}

Routine ShowMainMenuTutorialStep6(MainMenuTutorialDialog& overlay) {
    return TapAndClose(overlay, TabButton<MainMenuTab::Lobby>, {.tap = false});
}

Routine ShowMainMenuTutorialStep7(MainMenuTutorialDialog& overlay) {
    {
        const InputBlock block{true};
        co_await UntilOpen<BattleScreen>(ViewName::BattleScreen);
        while (BattleTab().IsAnimationPlay) co_await NextFrame();
        co_await Seconds(overlay.CheckMarkSeconds());
    }
    // This ends the run, so that the button starts an ordinary battle.
    App::Notify(NotificationType::ShowNextStepMainMenuTutorial);
    co_await TapAndClose(overlay, BattleButton, {.tap = false});
}

}  // namespace Quorval::Lessons
