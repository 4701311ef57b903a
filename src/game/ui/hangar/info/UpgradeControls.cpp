/*
 * Shows the offer of a next level and carries out its purchase. A drawing calls HideAll and then,
 * where a next level exists, Offer, whose result tells the caller whether the cards suffice. Money
 * is treated apart: a shortage leaves the button enabled, and BuyNextLevel deals with it on the
 * tap.
 */
#include "game/ui/hangar/info/UpgradeControls.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/core/App.h"
#include "game/ui/shared/Wording.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {

Price PriceOf(const TankLevel& level) {
    return {level.item->idMoneyType, level.item->cost};
}

// A deck slot holds an upgrade's id, so a new level means a new id in each deck that has the tank.
void ReplaceInEveryDeck(int oldUpgradeId, int newUpgradeId) {
    IPlayerDataService& player = App::Get<IPlayerDataService>();
    UserTable& user = UserDBManager::user();
    const int currentDeck = player.CurrentDeck();
    for (int deck = 0; deck < UserTable::DeckCount; ++deck) {
        // TankList and SetPlayerTankToSlot work on the current deck, so each deck is made current
        // in turn and the player's own is restored after the loop.
        user.SetCurrentTankStorage(deck);
        const std::vector<int> slots = player.TankList();
        const auto found = std::ranges::find(slots, oldUpgradeId);
        // The position found is the slot: an old id at index 2 is replaced in slot 2. A deck
        // without the tank is left alone.
        if (found != slots.end()) player.SetPlayerTankToSlot(newUpgradeId, static_cast<int>(found - slots.begin()));
    }
    user.SetCurrentTankStorage(currentDeck);
}

}  // namespace

void UpgradeControls::Describe(Fields& fields) {
    fields.Required("progressBar", progressBar);
    fields.Required("levelText", levelText);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("upgradePriceText", upgradePriceText);
    fields.Required("upgradePriceIcon", upgradePriceIcon);
    fields.Required("notFoundMark", notFoundMark);
    fields.Required("unlockRankMark", unlockRankMark);
    fields.Required("unlockRankText", unlockRankText);
}

void UpgradeControls::HideAll() const {
    SetShown(progressBar, false);
    SetShown(upgradeButton, false);
    SetShown(notFoundMark, false);
    SetShown(unlockRankMark, false);
    upgradeButton->interactable = false;
}

bool UpgradeControls::Offer(const TankLevel& next) const {
    progressBar->Set(next.CardsHeld(), next.item->cardCost);
    // A level that costs no cards shows no bar, yet the bar is still set, since its IsFull decides
    // about the button.
    SetShown(progressBar, next.item->cardCost > 0);
    SetShown(upgradeButton, true);
    upgradeButton->interactable = progressBar->IsFull();
    // The false keeps this check from opening the shop while drawing.
    WritePrice(*upgradePriceText, next.item->cost, App::Get<IPlayerDataService>().IsEnough(PriceOf(next), false));
    upgradePriceIcon->SetPicture(CurrencyIcon(next.item->idMoneyType));
    return progressBar->IsFull();
}

Asset<Picture> CurrencyIcon(MoneyType moneyType) {
    return Resources::Load<Picture>(moneyType == MoneyType::Gems ? "UI/Icons/Gem" : "UI/Icons/Coin");
}

bool BuyNextLevel(const TankLevel& current, const TankLevel& next) {
    if (next.IsOwned() || !App::Get<IPlayerDataService>().IsEnough(PriceOf(next), true)) return false;
    return UserDBManager::Transact([&] {
        // A refused purchase returns before the decks are touched; otherwise both changes belong
        // to one transaction.
        if (!UserDBManager::user().BuyItem(next.item->id, OutcomeMoneyReasons::TankUpgrade)) return false;
        ReplaceInEveryDeck(current.upgrade->id, next.upgrade->id);
        return true;
    });
}

}  // namespace Quorval
