#pragma once

#include <array>
#include <functional>

#include "engine/canvas/controls/Button.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/shared/cards/CardsProgressBar.h"
#include "game/ui/shared/cards/TankLevel.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

class ILocaleService;
class IPlayerDataService;

/// The tank card of every screen. What it shows depends on the profile and on the lobby's current tab.
///
/// A press counts as a click unless it moves far along the list, so a slight scroll still picks the card. A click
/// calls `OnItemClick` and then the button's listeners.
class TanksListItem : public DIBehaviour, public PointerHandler {
public:
    using ClickAction = std::function<void(const Quorval::TankRecord& tank, bool isOpen)>;

    void Describe(Fields& fields) override;

    /// Sets every mark anew, so a card can be reused. A `customLevel` of -1 is the player's own.
    void InitData(const Quorval::TankRecord& tankRecord, int customLevel = -1);

    // These change a card that has been filled.
    void SetOnlyView();
    void SetGreyscale();
    void SetNOTGreyscale();
    void SetDestroyed(bool destroyed) { SetShown(_destroyed, destroyed); }
    /// Hides the in-use mark.
    void EnableItem() { SetShown(_isUsed, false); }
    /// Shows the in-use mark.
    void DisableItem() { SetShown(_isUsed, true); }
    void ShowProgressBar() { SetShown(_progressBar, true); }
    void HideLevelLabel() { SetShown(_tankLevel, false); }
    void HideNewLabel() { SetShown(_isNew, false); }
    void SetCardsCount(int count, bool showCounters);

    /// Picks the card by code.
    void OnButtonClick();
    void SetDragPosition();

    /// Null until the card is filled.
    const Quorval::TankRecord* TankRecord() const { return _tank; }
    const std::optional<TankLevel>& CurrentLevel() const { return _current; }
    /// Nothing at the top level.
    const std::optional<TankLevel>& NextLevel() const { return _next; }
    /// The tank was in the player's collection when the card was filled.
    bool IsOpen() const { return _isOpen; }
    bool IsPointerDown() const { return _swipe.has_value(); }
    /// The finger that last held the card, or -1.
    int FingerIndex() const { return _fingerIndex; }
    Button& button() const { return *_button; }
    CardsProgressBar& ProgressBar() const { return *_progressBar; }

    ClickAction OnItemClick;
    /// The card is in a list that scrolls up and down.
    bool isVertical = false;
    /// The card follows its finger.
    bool IsDrag = false;
    // Set these before filling: either shows a tank that the player lacks in full colour.
    bool IsVersus = false;
    bool IsBoxReward = false;

private:
    void onAppInitialized() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnPointerDown(const Finger& finger) override;

    void OnFingerUp(const Finger& finger);
    void Release();
    void ScaleFace(float scale);

    void ShowNewLabel();
    void ShowSelectedMark();
    void ShowOwnership();
    void ShowCards();
    void SetNotFoundAndUnlocksAt();
    void ShowPrice();
    void ShowRarity(ItemRarity rarity);
    bool IsArsenalTab() const;

    Inject<IPlayerDataService> _playerDataService{this};
    Inject<ILocaleService> _localeService{this};

    Ref<Button> _button;
    /// What grows under the finger.
    Ref<Object> _face;
    Ref<Image> _tankIcon;
    Ref<Text> _tankNameText;
    Ref<Object> _tankLevel;
    Ref<Text> _tankLevelText;
    Ref<Text> _tankPowerText;
    Ref<Image> _rarityLight;
    /// In the order of ItemRarity.
    std::array<Ref<Image>, 4> _rarityIcons;
    ClassBadges _classBadges;
    Ref<CardsProgressBar> _progressBar;
    Ref<Object> _isNew;
    Ref<Object> _notFound;
    Ref<Object> _unlocksAt;
    Ref<Text> _unlocksAtText;
    Ref<Object> _priceHolder;
    Ref<Text> _priceText;
    Ref<Object> _moneyIcon;
    Ref<Object> _goldIcon;
    Ref<Object> _isUsed;
    Ref<Object> _selectedHolder;
    Ref<Object> _destroyed;
    Ref<Text> _cardsCountText;
    float _scaleOnPointerDown = 1.1f;
    float _scaleOnPointerDownDuraition = 0.33f;
    float _swipeThreshold = 70;

    const Quorval::TankRecord* _tank = nullptr;
    std::optional<TankLevel> _current;
    std::optional<TankLevel> _next;
    bool _isOpen = false;
    Ref<Image> _rarityIcon;

    /// How far the finger has moved; nothing while the card is not pressed.
    std::optional<Vec2> _swipe;
    int _fingerIndex = -1;
    Vec3 _restScale{1};
    Tween _scaleTween;
};

}  // namespace Quorval
