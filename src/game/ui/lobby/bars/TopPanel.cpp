/*
 * Shows the player's four balances and flies rewards towards them. `Wire` ties each counter to a
 * getter of the player service and to the notification that starts its burst. A plain change of
 * data goes through `UpdateValues`, where a rise is held back until `FlyCurrency` counts it in.
 * Cards take a path of their own, from `FlyCards` to a button of the tab bar. Both kinds of flyer
 * are made by `Launch` in one shared layer outside this panel.
 */
#include "game/ui/lobby/bars/TopPanel.h"

#include <limits>

#include "engine/canvas/Widget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/utility/URandom.h"
#include "game/ui/lobby/bars/MainMenuPanel.h"
#include "game/ui/shared/Offers.h"
#include "game/ui/shared/cards/TankItemPurchaseItem.h"

namespace Quorval {

namespace {
const Registered<TopPanel> registered;
}

void TopPanel::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("coins", _coins);
    fields.Required("gems", _gems);
    fields.Required("skillPoints", _skillPoints);
    fields.Required("keys", _keys);
    fields.Required("shopButtons", _shopButtons);
    fields.Required("optionsButton", _optionsButton);
    fields.Required("profileButton", _profileButton);
    fields.Optional("counterAnimationDuration", _counterAnimationDuration);
    fields.Required("flySprite", _flySprite);
    fields.Required("defaultStartPosition", _defaultStartPosition);
    fields.Optional("preFlyDuration", _preFlyDuration);
    fields.Optional("preFlyRadius", _preFlyRadius);
    fields.Optional("flyDuration", _flyDuration);
    fields.Optional("flyPause", _flyPause);
    fields.Optional("xEasing", _xEasing);
    fields.Optional("yEasing", _yEasing);
    fields.Required("tankItemPrefab", _tankItemPrefab);
    fields.Optional("maxCardsCount", _maxCardsCount);
    fields.Optional("flyCardScale", _flyCardScale);
    fields.Optional("cardsFlyAnimationDuration", _cardsFlyAnimationDuration);
}

void TopPanel::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    Wire(*_coins, &IPlayerDataService::Coins, NotificationType::StartFlyCoins);
    Wire(*_gems, &IPlayerDataService::Gems, NotificationType::StartFlyGems);
    Wire(*_skillPoints, &IPlayerDataService::SkillPoints, NotificationType::StartFlySP);
    Wire(*_keys, &IPlayerDataService::Keys, NotificationType::StartFlyKeys);
    // Bound after the `Wire` calls, since `UpdateValues` refreshes all four counters and each
    // needs its balance function by then.
    _playerDataService->AddPlayerDataBinding(*this, [this](bool instant) { UpdateValues(instant); });
    subscribe(NotificationType::MoveTopTopPanel, [this] { Self().SetSiblingIndex(std::numeric_limits<int>::max()); });
    subscribe(NotificationType::StartFlyCards, [this](const FlyResourcesVO& reward) { Run(FlyCards(reward)); });
    Run(FlyOfferGoods());
}

void TopPanel::OnDestroy() {
    // The layer hangs under the dialogs' root, so it would not go away together with this panel.
    if (_flyLayer) _flyLayer->Destroy();
    BaseDialogController::OnDestroy();
}

void TopPanel::SetButtonListeners() {
    for (const Ref<Button>& button : _shopButtons) OnTap(button, &TopPanel::GoToShop);
    OnTap(_optionsButton, [] { Dialogs::Show(ViewName::GameOptionsDialog); });
    OnTap(_profileButton, [] { Dialogs::Show(ViewName::ProfileDialog); });
}

void TopPanel::Wire(CurrencyCounter& counter, int (IPlayerDataService::*balance)() const, NotificationType fly) {
    counter.Follow([&player = *_playerDataService, balance] { return (player.*balance)(); });
    subscribe(fly, [this, &counter](const FlyResourcesVO& reward) { Run(FlyCurrency(counter, reward)); });
}

void TopPanel::UpdateValues(bool instant) {
    // Without `instant`, a change from 100 to 80 counts down now, while one from 100 to 150 stays
    // at 100 until its reward flies.
    for (const auto& counter : {_coins, _gems, _skillPoints, _keys})
        counter->Refresh(instant, _counterAnimationDuration);
}

void TopPanel::GoToShop() {
    dispatch(NotificationType::CloseAllDialogsInMainMenu);
    dispatch(NotificationType::OpenBankShopMenu);
}

Object& TopPanel::Launch(const Asset<Template>& source, const FlyResourcesVO& reward, float scale) {
    // Made by the first launch and reused by later ones.
    if (!_flyLayer) {
        _flyLayer = Object::Create("FlyingRewards", _dialogsService->getTopDialogsRootTransform());
        _flyLayer->Add<Group>().blocks = false;
    }
    Object& flyer = Instantiate(source, _flyLayer.Get());
    flyer.SetPosition((reward.StartPosition ? reward.StartPosition : _defaultStartPosition)->Position());
    flyer.SetLocalScale(Vec3(scale));
    return flyer;
}

Vec3 TopPanel::Scatter() const {
    // A random offset of at most `_preFlyRadius` in the plane of the screen, so that the flyers of
    // one burst do not lie on top of each other.
    return Vec3(URandom::visual().insideUnitCircle() * _preFlyRadius, 0);
}

// Takes the reward by value because the routine goes on after the notification's handler has
// returned, when a reference could dangle.
Routine TopPanel::FlyCurrency(Ref<CurrencyCounter> counter, FlyResourcesVO reward) {
    // Limits the sprites, not the gain: a reward of 500 with `flyMaxCount` at 20 flies 20 sprites
    // and still counts in 500. A negative count flies none. `flyMaxCount` must not be below 0, as
    // `std::clamp` needs ordered bounds.
    const int count = std::clamp(reward.Count, 0, counter->flyMaxCount);
    // Timed to start as the first sprite lands. With a `_flyDuration` of 0.5, a `_flyPause` of 0.1
    // and 20 sprites, the first leaves at 0.5 seconds and lands at 1, when counting begins. The
    // last leaves at 2.4 and lands at 2.9, and the count ends at 3.5.
    counter->CountIn(reward.Count, 2 * _flyDuration, _flyDuration + _flyPause * static_cast<float>(count));

    std::vector<Ref<Object>> sprites;
    for (int i = 0; i < count; ++i) {
        Object& sprite = Launch(_flySprite, reward, counter->flyScale);
        sprite.Require<Image>().SetPicture(counter->Icon().GetPicture());
        Tweens::Move(sprite, sprite.Position() + Scatter(), _preFlyDuration);
        sprites.emplace_back(sprite);
    }
    co_await Seconds(_flyDuration);

    for (const Ref<Object>& sprite : sprites) {
        // Looked up again for each sprite, so the later ones still hit the icon if the layout
        // shifts during the burst.
        const Vec3 icon(counter->Icon().GetWidget().ScreenRect().Centre(), 0);
        Tweens::Move(*sprite, icon, _flyDuration, _xEasing, _yEasing).OnComplete([sprite] { sprite->Destroy(); });
        co_await Seconds(_flyPause);
    }
    co_await Seconds(_flyPause);
    Sounds::Play(Sounds::UICoins);
    // The last sprite needs one `_flyDuration` from its start, so it has landed before the end is
    // announced. The announcement also comes when no sprite flew.
    co_await Seconds(2 * _flyDuration);
    dispatch(NotificationType::FlyResourcesAnimationEnd);
}

Routine TopPanel::FlyCards(FlyResourcesVO reward) {
    // Null unless the item stands for a tank upgrade. In that case the card shows the tank itself
    // and is not scattered.
    const TankUpgradeRecord* wholeTank = DBManager::tankUpgradeTable().GetRecordByItemId(reward.CardId);
    std::vector<Ref<TankItemPurchaseItem>> cards;
    for (int i = 0; i < std::min(reward.Count, _maxCardsCount); ++i) {
        auto& card = Launch(_tankItemPrefab, reward, _flyCardScale).Require<TankItemPurchaseItem>();
        wholeTank ? card.InitFromUpgradeId(wholeTank->id) : card.InitFromCardId(reward.CardId, reward.Count);
        card.HideCountText();
        card.ItemCanvasGroup().alpha = 0;
        card.ItemCanvasGroup().FadeTo(1, 0.5f);
        const Vec3 offset = wholeTank ? Vec3(0) : Scatter();
        // `Launch` has put the card at the reward's own starting point; from there it first
        // gathers at the default one, whichever place it came from.
        Tweens::Move(card.Self(), _defaultStartPosition->Position() + offset, _preFlyDuration);
        cards.emplace_back(card);
    }
    co_await Seconds(1);

    IDialogController* tabBar = _dialogsService->GetOpenedDialogByName(ViewName::MainMenuPanel);
    // The goal is the second tab from the left, and `at` throws if the bar has fewer than two.
    // Without an open tab bar the cards head for the default starting point.
    const Object& goal = tabBar ? tabBar->As<MainMenuPanel>()->ItemsData.at(1).Item->Self() : *_defaultStartPosition;
    // Taken once for all cards, unlike the icon's place in `FlyCurrency`, so the tab bar is not
    // needed any more during the pauses below.
    const Vec3 end = goal.Position();
    for (const Ref<TankItemPurchaseItem>& card : cards) {
        card->StartFly(end, _cardsFlyAnimationDuration, true);
        co_await Seconds(_flyPause);
    }
}

Routine TopPanel::FlyOfferGoods() {
    co_await Seconds(0.3f);
    Offers::FlyTakenGoods();
}

}  // namespace Quorval
