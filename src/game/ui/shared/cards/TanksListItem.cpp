/*
 * Fills a tank card from the game records and the player's profile, and turns a finger's press
 * into a click. InitData stores the tank, its levels and whether it is owned; the Show methods
 * then read that state. A press begins in OnPointerDown, is followed in OnUpdate and ends in
 * Release, which tells a click from a swipe. `_swipe` carries the press through these steps, and
 * its having a value is what marks the card as pressed.
 */
#include "game/ui/shared/cards/TanksListItem.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/services/IPlayerDataService.h"

namespace Quorval {

/// Leaves it to the card to say what a click is, so that the card's action and the listeners always go together.
class TankCardButton : public Button {
public:
    void OnClick(const Finger&) override {}
};

namespace {

const Registered<TanksListItem> cardType;
const Registered<TankCardButton> buttonType;

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
constexpr Color White{1, 1, 1, 1};

void SetGrey(const Ref<Image>& image, bool grey) {
    if (!image) return;
    image->grey = grey;
    image->color = grey ? Grey : White;
}

}  // namespace

void TanksListItem::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("face", _face);
    fields.Required("tankIcon", _tankIcon);
    fields.Required("tankNameText", _tankNameText);
    fields.Required("tankLevel", _tankLevel);
    fields.Required("tankLevelText", _tankLevelText);
    fields.Optional("tankPowerText", _tankPowerText);
    fields.Required("rarityLight", _rarityLight);
    fields.Required("rarityIcons", _rarityIcons);
    _classBadges.Describe(fields);
    fields.Required("progressBar", _progressBar);
    fields.Optional("isNew", _isNew);
    fields.Required("notFound", _notFound);
    fields.Optional("unlocksAt", _unlocksAt);
    fields.Required("unlocksAtText", _unlocksAtText);
    fields.Optional("priceHolder", _priceHolder);
    fields.Optional("priceText", _priceText);
    fields.Optional("moneyIcon", _moneyIcon);
    fields.Optional("goldIcon", _goldIcon);
    fields.Required("isUsed", _isUsed);
    fields.Optional("selectedHolder", _selectedHolder);
    fields.Required("destroyed", _destroyed);
    fields.Optional("cardsCountText", _cardsCountText);
    fields.Optional("scaleOnPointerDown", _scaleOnPointerDown);
    fields.Optional("scaleOnPointerDownDuration", _scaleOnPointerDownDuraition);
    fields.Optional("swipeThreshold", _swipeThreshold);
    fields.Optional("isVertical", isVertical);
}

void TanksListItem::onAppInitialized() {
    // Taken before a press can scale the face, since ScaleFace multiplies this scale and OnDisable
    // restores it.
    _restScale = _face->LocalScale();
    subscribe(NotificationType::UpdateSelectedTank, &TanksListItem::ShowSelectedMark);
    // Pressing one card ends the press on another through the same Release that a lifted finger
    // uses. Cards that are not pressed return from it at once.
    subscribe(NotificationType::TurnOffAllPointerDownFields, [this](TanksListItem* pressed) {
        if (pressed != this) Release();
    });
}

void TanksListItem::InitData(const Quorval::TankRecord& tankRecord, int customLevel) {
    // The card may be filled before its object has ever been active.
    App::inject(*this);
    _tank = &tankRecord;
    _current = TankLevel::Current(tankRecord);
    _next = TankLevel::Next(tankRecord);
    // Set before the marks below, because ShowCards and ShowOwnership branch on it.
    _isOpen = _current && _current->IsOwned();

    _tankIcon->SetPicture(TankPortrait(tankRecord));
    _tankNameText->Set(tankRecord.tankName);
    _classBadges.Show(tankRecord.idTankType);
    ShowNewLabel();
    ShowSelectedMark();
    HideLevelLabel();
    EnableItem();
    SetCardsCount(0, false);
    // A tank without a complete level record stops here, as the steps below read through
    // `_current`.
    if (!_current) return;

    ShowCards();
    ShowOwnership();
    // `customLevel` counts from 0 and the label from 1, so 4 is shown as 5, while -1 shows the
    // player's own level.
    _tankLevelText->Set(Format("{0}", customLevel >= 0 ? customLevel + 1 : _current->Number()));
    if (_tankPowerText) _tankPowerText->Set(Format("{0}", _current->Power()));
    ShowRarity(_current->item->rarity);
    // Comes after ShowRarity, which picks the rarity icon that is given its full colour here.
    if (_isOpen || IsVersus || IsBoxReward) SetNOTGreyscale();
}

void TanksListItem::ShowNewLabel() {
    const auto& newTanks = IsBoxReward ? _playerDataService->BoxOpenNewTanksList : _playerDataService->NewTanksList();
    SetShown(_isNew, std::ranges::count(newTanks, _tank->id) > 0);
}

void TanksListItem::ShowSelectedMark() {
    const bool inHangar = _playerDataService->MainMenuTab == MainMenuTab::Hangar;
    // The first tank in the player's list counts as the selected one. The notification can arrive
    // before the card is filled, hence the check of `_tank`.
    SetShown(_selectedHolder, _tank && inHangar && _playerDataService->TankRecordsDataList().front() == _tank);
}

// The bar counts towards the current level while the tank is not owned, and towards the next one
// after that. With 12 cards held and a card cost of 20 it is set to 12 of 20. For a tank that is
// not owned it is filled but left hidden, so that ShowProgressBar can reveal it with the right
// numbers.
void TanksListItem::ShowCards() {
    if (!_isOpen) {
        _progressBar->Set(_current->CardsHeld(), _current->item->cardCost);
        _progressBar->SetSpecialFBSprite();
    } else if (_next) {
        _progressBar->Set(_next->CardsHeld(), _next->item->cardCost);
    }
    const bool collects = _isOpen && _next && _next->item->cardCost > 0;
    SetShown(_progressBar, collects && _playerDataService->MainMenuTab != MainMenuTab::Hangar);
}

void TanksListItem::ShowOwnership() {
    SetShown(_priceHolder, false);
    if (_isOpen) {
        SetShown(_notFound, false);
        SetShown(_unlocksAt, false);
        return;
    }
    SetNotFoundAndUnlocksAt();
    // Must follow the call above, which hides this mark once the player's rank is high enough. In
    // the arsenal a tank that is not owned keeps it at any rank.
    if (IsArsenalTab()) SetShown(_notFound, true);
}

void TanksListItem::SetNotFoundAndUnlocksAt() {
    SetShown(_notFound, false);
    // A layout without the unlock label skips the price as well as the rank check.
    if (!_unlocksAt || !_current) return;

    const int unlockRank = UnlockRank(*_tank);
    // The unlock rank itself is enough: for a tank of rank 7 a player of rank 6 is locked out and
    // one of rank 7 is not.
    const bool locked = _playerDataService->Rank() < unlockRank;
    SetShown(_notFound, locked && IsArsenalTab());
    SetShown(_unlocksAt, locked && !IsArsenalTab());
    if (locked) {
        // The action captures the rank and the locale service but not the card, so filling the
        // card with another tank does not alter what it formats.
        _localeService->AddLoacalizedFieldAction(*_unlocksAtText, [&locale = *_localeService, unlockRank] {
            return Utf8::ToUpper(Format(locale.GetString("ids_level_x"), unlockRank));
        });
    } else if (!_isOpen && !IsArsenalTab() && !IsBoxReward) {
        // Ownership is checked again in this branch because SetOnlyView also comes here for owned
        // tanks, which must not show a price.
        ShowPrice();
    }
}

void TanksListItem::ShowPrice() {
    const MoneyType money = _current->item->idMoneyType;
    // Other kinds of money leave the price hidden, as ShowOwnership set it.
    if (!_priceHolder || (money != MoneyType::Coins && money != MoneyType::Gems)) return;
    SetShown(_priceHolder, true);
    _priceText->Set(Format("{0}", _current->item->cost));
    SetShown(_moneyIcon, money == MoneyType::Coins);
    SetShown(_goldIcon, money == MoneyType::Gems);
}

void TanksListItem::ShowRarity(ItemRarity rarity) {
    // The rarity is used as an index, so an invalid value falls back to Common instead of reading
    // outside the four icons. The light keeps its present colour when the theme yields none.
    _rarityIcon = _rarityIcons[static_cast<std::size_t>(IsValid(rarity) ? rarity : ItemRarity::Common)];
    for (const Ref<Image>& icon : _rarityIcons) SetShown(icon, icon == _rarityIcon);
    _rarityLight->color = RarityColor(rarity).value_or(_rarityLight->color);
}

bool TanksListItem::IsArsenalTab() const {
    return _playerDataService->MainMenuTab == MainMenuTab::Arsenal;
}

// Unlike ShowOwnership, this does not force the not-found mark on in the arsenal, so a tank whose
// rank has been reached loses it here.
void TanksListItem::SetOnlyView() {
    SetShown(_progressBar, false);
    SetNotFoundAndUnlocksAt();
    EnableItem();
}

void TanksListItem::SetGreyscale() {
    SetGrey(_rarityIcon, true);
    SetGrey(_tankIcon, true);
    _rarityLight->color = Grey;
    if (const Ref<Object> badge = _tank ? _classBadges.Of(_tank->idTankType) : nullptr) {
        SetGrey(badge->Get<Image>(), true);
    }
}

void TanksListItem::SetNOTGreyscale() {
    SetGrey(_rarityIcon, false);
    SetGrey(_tankIcon, false);
}

void TanksListItem::SetCardsCount(int count, bool showCounters) {
    // Text is cleared rather than hidden; a count of 3 reads "x3".
    if (_cardsCountText) _cardsCountText->Set(showCounters ? Format("x{0}", count) : "");
}

void TanksListItem::OnButtonClick() {
    // A copy, as the action may fill this card anew.
    if (const ClickAction action = OnItemClick; action && _tank) action(*_tank, _isOpen);
}

void TanksListItem::SetDragPosition() {
    // `_fingerIndex` outlives the press, so a dragged card keeps following its finger after
    // Release. It stays where it is once that finger is gone.
    if (const auto finger = Use<Input>().FindFinger(_fingerIndex)) Self().SetPosition(Vec3{finger->position, 0});
}

void TanksListItem::OnPointerEnter() {
    _button->feedback = _button->interactable && OnItemClick;
}

void TanksListItem::OnPointerDown(const Finger& finger) {
    // A second finger on a held card is ignored, which keeps the first finger's index and avoids
    // connecting to the global event twice.
    if (IsPointerDown() || !_button->IsInteractable()) return;
    _swipe = Vec2{0};
    _fingerIndex = finger.index;
    if (OnItemClick) ScaleFace(_scaleOnPointerDown);
    // A scroll view takes the finger away from its widgets, so only the global event tells when it lifts.
    Use<Input>().fingerUp.Connect(*this, &TanksListItem::OnFingerUp);
    dispatch(NotificationType::TurnOffAllPointerDownFields, *this);
}

void TanksListItem::OnUpdate() {
    if (IsDrag) SetDragPosition();
    if (!IsPointerDown()) return;
    // Kept current on each update because a Release brought on by another card's press has no
    // finger to measure.
    if (const auto finger = Use<Input>().FindFinger(_fingerIndex)) _swipe = finger->position - finger->startPosition;
}

void TanksListItem::OnFingerUp(const Finger& finger) {
    // Takes in the movement since the last update, so the swipe test sees where the finger really
    // lifted.
    if (IsPointerDown() && finger.index == _fingerIndex) _swipe = finger.position - finger.startPosition;
    Release();
}

void TanksListItem::Release() {
    // The press is cleared before the action runs, so an action that hides or refills the card, or
    // leads back here, finds no press to end twice.
    const std::optional<Vec2> swipe = std::exchange(_swipe, std::nullopt);
    if (!swipe) return;
    Use<Input>().fingerUp.Disconnect(*this);
    ScaleFace(1);
    // Only movement along the list counts. With a threshold of 70 in a horizontal list, 70 across
    // is still a click and 71 is not, whatever the movement up or down.
    if (std::abs(isVertical ? swipe->y : swipe->x) > _swipeThreshold) return;
    OnButtonClick();
    _button->clicked.Emit();
}

/// A card that is scrolled out of a recycling list comes back as another tank, which was not pressed.
void TanksListItem::OnDisable() {
    // Drops the press without a click. The tween is killed before the scale is reset, or it could
    // overwrite the rest scale.
    if (std::exchange(_swipe, std::nullopt)) Use<Input>().fingerUp.Disconnect(*this);
    _scaleTween.Kill();
    _face->SetLocalScale(_restScale);
}

void TanksListItem::ScaleFace(float scale) {
    _scaleTween.Kill();
    // Scales from the rest scale and not the present one, so quick repeated presses do not add up:
    // 1.1 always means 1.1 times the rest size.
    _scaleTween = Tweens::Scale(*_face, _restScale * scale, _scaleOnPointerDownDuraition);
}

}  // namespace Quorval
