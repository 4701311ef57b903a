/*
 * Draw works out what is on screen from the tank record and the current tab: it stores the level
 * shown in _level and the level on offer in _next, and the click handlers act on those two. A
 * handler that changes the player's data draws again afterwards, through RedrawWithList when the
 * hangar list has to follow a new tank. InitWithData comes first, as it supplies both the injected
 * service and the record that drawing needs.
 */
#include "game/ui/hangar/info/InfoUpgradePanel.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/ShopSettings.h"
#include "game/framework/audio/Sounds.h"
#include "game/ui/shared/Wording.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {
const Registered<InfoUpgradePanel> registered;
}

void InfoUpgradePanel::Describe(Fields& fields) {
    fields.Required("sheet", _sheet);
    fields.Required("flight", _flight);
    _controls.Describe(fields);
    fields.Required("maxLevelMark", _maxLevelMark);
    fields.Required("buyTankButton", _buyTankButton);
    fields.Required("buyTankPriceText", _buyTankPriceText);
    fields.Required("buyTankPriceIcon", _buyTankPriceIcon);
    fields.Optional("selectButton", _selectButton);
    fields.Optional("selectedMark", _selectedMark);
}

void InfoUpgradePanel::onAppInitialized() {
    _controls.upgradeButton->clicked.Connect(*this, &InfoUpgradePanel::OnUpgradeButtonClick);
    // The choice between the two handlers is made at the tap, because one button serves whichever
    // tank was drawn last.
    _buyTankButton->clicked.Connect(
        *this, [this] { IsProductTank() ? OnBuyTankButtonClick() : OnBuyTankHangarButtonClick(); });
    if (_selectButton) _selectButton->clicked.Connect(*this, &InfoUpgradePanel::OnSelectButtonClick);
    subscribe(NotificationType::LanguageChanged, &InfoUpgradePanel::Draw);
}

void InfoUpgradePanel::InitWithData(const TankRecord* tankRecord) {
    // Its screen is created first, and fills it at once.
    App::inject(*this);
    _tankRecord = tankRecord;
    Draw();
}

void InfoUpgradePanel::Draw() {
    _level = _next = std::nullopt;
    // The arsenal shows the level the player is at, other tabs the first one. A null record leaves
    // _level empty, which hides the panel and ends the drawing before anything reads it.
    if (_tankRecord) _level = IsUpgradeMode() ? TankLevel::Current(*_tankRecord) : TankLevel::First(*_tankRecord);
    Self().SetActive(_level.has_value());
    if (!_level) return;
    // Off the arsenal tab _next stays empty, so no upgrade is offered there.
    if (IsUpgradeMode()) _next = TankLevel::Next(*_tankRecord);

    // Everything that depends on the state is hidden first, so a mark left from the previous tank
    // cannot stay beside the new one.
    _controls.HideAll();
    SetShown(_maxLevelMark, false);
    SetShown(_buyTankButton, false);
    SetShown(_selectButton, false);
    SetShown(_selectedMark, false);

    const bool owned = _level->IsOwned();
    // Gains need the cards as well as a next level: with 30 of 50 cards the button appears
    // disabled and the rows keep the plain figures.
    const bool showsGains = owned && DrawOwned();
    if (!owned) DrawNotOwned();
    _controls.levelText->Set(IsUpgradeMode() ? Worded("ids_level_x", _level->Number()) : "");
    _sheet->Show(*_level, showsGains ? _next : std::nullopt, &TankLevel::PowerWithoutSkills);
}

bool InfoUpgradePanel::DrawOwned() {
    // The selected tank is the first of the list, the slot that OnSelectButtonClick fills. The
    // list must not be empty, and records are compared by address, so _tankRecord has to be the
    // same object as in the list.
    const bool selected = _playerDataService->TankRecordsDataList().front() == _tankRecord;
    SetShown(_selectButton, !selected);
    SetShown(_selectedMark, selected);
    SetShown(_maxLevelMark, !_next && IsUpgradeMode());
    // Without a next level Offer is not called, and the bar and the button stay hidden from
    // HideAll.
    return _next && _controls.Offer(*_next);
}

void InfoUpgradePanel::DrawNotOwned() {
    // The order of the cases matters: a product tank can be had on either tab and at any rank, and
    // the arsenal sells nothing else. The rank itself is enough: with an unlock rank of 5, rank 4
    // sees the mark and rank 5 the price.
    const int unlockRank = UnlockRank(*_tankRecord);
    if (IsProductTank()) {
        SetShown(_buyTankButton, true);
        SetShown(_buyTankPriceIcon, false);
        _buyTankPriceText->Set("");
    } else if (IsUpgradeMode()) {
        SetShown(_controls.notFoundMark, true);
    } else if (_playerDataService->Rank() < unlockRank) {
        SetShown(_controls.unlockRankMark, true);
        _controls.unlockRankText->Set(Utf8::ToUpper(Worded("ids_level_x", unlockRank)));
    } else {
        SetShown(_buyTankButton, true);
        SetShown(_buyTankPriceIcon, true);
        _buyTankPriceIcon->SetPicture(CurrencyIcon(TankPrice().moneyType));
        _buyTankPriceText->Set(Format("{0}", TankPrice().cost));
    }
}

void InfoUpgradePanel::OnSelectButtonClick() {
    // Away from the arsenal _level is the first level, while the slot needs the upgrade the player
    // has now, so it is looked up again.
    const std::optional<TankLevel> current = TankLevel::Current(*_tankRecord);
    if (!current) return;
    _playerDataService->SetPlayerTankToSlot(current->upgrade->id, 0);
    Draw();
    dispatch(NotificationType::UpdateSelectedTank);
}

void InfoUpgradePanel::OnUpgradeButtonClick() {
    Sounds::Play(Sounds::UITap);
    if (!_next || !BuyNextLevel(*_level, *_next)) return;
    // The panel moves on to the new level before the dialog covers it. The dialog gets just the
    // record and finds the level itself.
    Draw();
    Dialogs::Show(ViewName::TankUpgradeScreen, DialogCreationOptions::NoShroud, _tankRecord);
}

void InfoUpgradePanel::OnBuyTankHangarButtonClick() {
    Sounds::Play(Sounds::UITap);
    const Price price = TankPrice();
    // The buy button stays up until the flight ends and the panel is redrawn, so ownership is
    // checked before each purchase. The true lets a shortage open the pop-up shop.
    if (_level->IsOwned() || !_playerDataService->IsEnough(price, true)) return;
    UserTable& user = UserDBManager::user();
    if (!user.BuyItem(_level->item->id, price.cost, 0, price.moneyType, 1, OutcomeMoneyReasons::BuyTank)) return;
    _controls.progressBar->Set(0, 1);
    _flight->Play(_tankRecord->idItem, 1, _buyTankButton->Self(), [this] { RedrawWithList(); });
}

void InfoUpgradePanel::OnBuyTankButtonClick() {
    if (_level->IsOwned()) return;
    // The cost is 0, so the currency named here has nothing to charge.
    if (!UserDBManager::user().BuyItem(_level->item->id, 0, 0, MoneyType::Gems, 1, OutcomeMoneyReasons::BuyTank))
        return;
    Sounds::Play(Sounds::UIBuy);
    RedrawWithList();
}

void InfoUpgradePanel::RedrawWithList() {
    dispatch(NotificationType::UpdateHangarItems);
    Draw();
}

bool InfoUpgradePanel::IsUpgradeMode() const {
    return _playerDataService->MainMenuTab == MainMenuTab::Arsenal;
}

bool InfoUpgradePanel::IsProductTank() const {
    // This reads _level, so it may be called only while a level is shown.
    return std::ranges::count(ShopSettings::Instance().productTanks, _level->item->id) > 0;
}

Price InfoUpgradePanel::TankPrice() const {
    const ItemRecord& item = *_level->item;
    // Whatever is not priced in gems is charged in coins, in step with CurrencyIcon, which draws a
    // coin for the same cases.
    return {item.idMoneyType == MoneyType::Gems ? MoneyType::Gems : MoneyType::Coins, item.cost};
}

}  // namespace Quorval
