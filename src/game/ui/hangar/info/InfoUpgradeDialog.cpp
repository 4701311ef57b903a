/*
 * Shows one tank's level sheet and offers what can be done with it: upgrade, buy the missing
 * cards, or use it. InitWithData and the paging buttons choose the record, and Draw works out its
 * levels afresh and hands over to DrawOwned or DrawNotOwned. Outside the hangar tab it serves as
 * plain information, without those offers. The click handlers rely on the levels that Draw stored
 * last.
 */
#include "game/ui/hangar/info/InfoUpgradeDialog.h"

#include "engine/scene/Fields.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/shared/Wording.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {

const Registered<InfoUpgradeDialog> registered;

constexpr float InformationModeDrop = 120;

}  // namespace

void InfoUpgradeDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("sheet", _sheet);
    fields.Required("flight", _flight);
    _controls.Describe(fields);
    fields.Required("rewardRow", _rewardRow);
    _rewardTexts.Describe(fields);
    fields.Required("lockedMark", _lockedMark);
    fields.Required("lockedText", _lockedText);
    fields.Required("buyCardsButton", _buyCardsButton);
    fields.Required("buyCardsPriceText", _buyCardsPriceText);
    fields.Required("useButton", _useButton);
    fields.Required("nextButton", _nextButton);
    fields.Required("prevButton", _prevButton);
    fields.Required("rarityFrames", _rarityFrames);
    fields.Required("content", _content);
}

void InfoUpgradeDialog::SetButtonListeners() {
    OnTap(_controls.upgradeButton, &InfoUpgradeDialog::OnUpgradeButtonClick);
    OnTap(_buyCardsButton, &InfoUpgradeDialog::OnBuyCardsButtonClick);
    OnTap(_useButton, &InfoUpgradeDialog::OnUseButtonClick);
    OnTap(_nextButton, &InfoUpgradeDialog::OnNextButtonClick);
    OnTap(_prevButton, &InfoUpgradeDialog::OnPrevButtonClick);
}

void InfoUpgradeDialog::InitWithData(const Payload& data) {
    _tankRecord = data.Get<const TankRecord*>();
    // Everything below dereferences the record, so a missing one closes the dialog before any
    // drawing.
    if (!_tankRecord) return close(true);
    const auto& list = _playerDataService->HangarSortedTankList;
    const auto found = std::ranges::find(list, _tankRecord);
    // A tank that is not in the list gets -1. From there Next leads to index 0, and Prev to -2,
    // which wraps to the last tank.
    _tankRecordListIndex = found == list.end() ? -1 : static_cast<int>(found - list.begin());
    Draw();
    if (!IsFullMode()) DrawInformationMode();
    dispatch(NotificationType::UpdateHangarItems);
}

void InfoUpgradeDialog::Draw() {
    // Being drawn is what makes a tank no longer new, whether it was opened directly or reached by
    // paging.
    std::erase(_playerDataService->NewTanksList(), _tankRecord->id);
    // Information mode takes the first level whatever the player owns, and has no next level, so
    // no gains appear.
    _level = IsFullMode() ? TankLevel::Current(*_tankRecord) : TankLevel::First(*_tankRecord);
    _next = IsFullMode() ? TankLevel::Next(*_tankRecord) : std::nullopt;
    if (!_level) return close(true);

    // Paging redraws the same widgets for another tank, so all that depends on its state is hidden
    // first; the two branches below mostly switch on what they need.
    _controls.HideAll();
    SetShown(_rewardRow, false);
    SetShown(_lockedMark, false);
    SetShown(_buyCardsButton, false);
    SetShown(_useButton, false);

    const bool owned = _level->IsOwned();
    // DrawOwned is called for its drawing as well as its result. The order of the conditions keeps
    // it from running for a tank not owned or in information mode.
    const bool showsGains = IsFullMode() && owned && DrawOwned();
    if (IsFullMode() && !owned) DrawNotOwned();
    SetShown(_controls.levelText, owned);
    _controls.levelText->Set(Worded("ids_level_x", _level->Number()));
    _sheet->Show(*_level, showsGains ? _next : std::nullopt, &TankLevel::Power);
    _sheet->ShowMasteryBonuses();
    for (int rarity = 0; const Ref<Object>& frame : _rarityFrames) {
        // A frame's position in the list is its rarity's numeric value, so the list must follow
        // the order of the enum.
        SetShown(frame, static_cast<ItemRarity>(rarity++) == _level->item->rarity);
    }
}

bool InfoUpgradeDialog::DrawOwned() {
    const bool inUse = std::ranges::count(_playerDataService->TankList(), _level->upgrade->id) > 0;
    // The button is hidden only for a tank already in use when there is a single slot. With two
    // slots it stays, even for a tank in use.
    SetShown(_useButton, !inUse || _playerDataService->SlotCount() > 1);
    SetShown(_controls.upgradeButton, true);
    SetShown(_controls.upgradePriceText, _next.has_value());
    SetShown(_controls.upgradePriceIcon, _next.has_value());
    // True only if a next level exists and the controls accept the offer; Draw then shows the
    // gains of that level on the sheet.
    const bool ready = _next && _controls.Offer(*_next);
    _rewardTexts.Show(_next ? _next->Reward() : nullptr);
    // At the top level there is no next one, and the row is shown with a null reward. Between the
    // two, with a next level not yet ready, it stays hidden.
    SetShown(_rewardRow, ready || !_next);
    return ready;
}

void InfoUpgradeDialog::DrawNotOwned() {
    const int unlockRank = UnlockRank(*_tankRecord);
    const bool rankReached = _playerDataService->Rank() >= unlockRank;
    // Holding even one card counts as collecting, and from then on the rank no longer matters for
    // what is shown.
    const bool collecting = _level->CardsHeld() > 0;
    _controls.progressBar->Set(_level->CardsHeld(), _level->item->cardCost);
    _controls.progressBar->SetSpecialFBSprite();
    _controls.unlockRankText->Set(Worded("ids_rank_u_x", unlockRank));
    _lockedText->Set(Worded("ids_nn_cards_to_unlock", _level->item->cardCost));
    _buyCardsPriceText->Set(Format("{0}", MissingCardsPrice()));

    // With 10 of 40 cards held, the bar, the lock and the offer of the other 30 appear. With none
    // held, a sufficient rank gives the not-found mark and the offer, and a lower rank only the
    // rank needed.
    SetShown(_controls.progressBar, collecting && _level->item->cardCost > 0);
    SetShown(_lockedMark, collecting);
    SetShown(_controls.notFoundMark, !collecting && rankReached);
    SetShown(_controls.unlockRankMark, !collecting && !rankReached);
    SetShown(_buyCardsButton, (collecting || rankReached) && MissingCards() > 0);
}

void InfoUpgradeDialog::DrawInformationMode() {
    SetShown(_nextButton, false);
    SetShown(_prevButton, false);
    SetShown(_controls.levelText, false);
    // The drop is taken from the current position, so a second call would lower the content by
    // another 120.
    _content->SetLocalPosition(_content->LocalPosition() - Axis::Up * InformationModeDrop);
}

void InfoUpgradeDialog::OnUpgradeButtonClick() {
    // A purchase that does not go through leaves the dialog open as it was.
    if (!_next || !BuyNextLevel(*_level, *_next)) return;
    Dialogs::Show(ViewName::TankUpgradeScreen, DialogCreationOptions::NoShroud, _tankRecord);
    close(true);
}

void InfoUpgradeDialog::OnBuyCardsButtonClick() {
    // Count and price are taken before the purchase, because both are worked out from the cards
    // held.
    const int count = MissingCards();
    const int price = MissingCardsPrice();
    if (count <= 0 || !_playerDataService->IsEnoughGems(price, true)) return;
    UserTable& user = UserDBManager::user();
    if (!user.BuyItem(_tankRecord->idItem, price, 0, MoneyType::Gems, count, OutcomeMoneyReasons::BuyCards)) return;

    // The tank is loaded again only when the flight is over, so the purchase shows up on the sheet
    // after the cards have landed. Until then the marks and the button below are hidden by hand.
    _flight->Play(_tankRecord->idItem, count, _buyCardsButton->Self(), [this] { InitWithData(_tankRecord); });
    SetShown(_lockedMark, false);
    SetShown(_controls.notFoundMark, false);
    SetShown(_buyCardsButton, false);
}

void InfoUpgradeDialog::OnUseButtonClick() {
    // This is the upgrade's id, the same one that DrawOwned looks for among the tanks in use, and
    // not the id of the tank record.
    if (_level) dispatch(NotificationType::UseInfoUpgrade, _level->upgrade->id);
    close();
}

void InfoUpgradeDialog::OnNextButtonClick() {
    ShowListed(_tankRecordListIndex + 1);
}

void InfoUpgradeDialog::OnPrevButtonClick() {
    ShowListed(_tankRecordListIndex - 1);
}

/// An index past either end shows the other end.
void InfoUpgradeDialog::ShowListed(int index) {
    const auto& list = _playerDataService->HangarSortedTankList;
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    // The remainder of a negative number stays negative in C++, so the lower end has its own
    // branch. Of five tanks, -1 gives 4 and 5 gives 0.
    _tankRecordListIndex = index < 0 ? count - 1 : index % count;
    _tankRecord = list[static_cast<std::size_t>(_tankRecordListIndex)];
    Draw();
}

bool InfoUpgradeDialog::IsFullMode() const {
    return _playerDataService->MainMenuTab == MainMenuTab::Hangar;
}

int InfoUpgradeDialog::MissingCards() const {
    // A cost of 40 with 10 held leaves 30. Holding more than the cost gives a negative number, so
    // callers test for more than zero.
    return _level && !_level->IsOwned() ? _level->item->cardCost - _level->CardsHeld() : 0;
}

int InfoUpgradeDialog::MissingCardsPrice() const {
    // The price of one card of this rarity times the missing ones, and so zero for an owned tank.
    return _level ? GameSettings::Instance().GetPriceForCard(_level->item->rarity).cost * MissingCards() : 0;
}

}  // namespace Quorval
