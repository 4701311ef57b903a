/*
 * Picks one pack from the shop's gem bundles to suit the amount in the payload and shows its icon,
 * name and count. A tap on the button adds the pack to the player's resources, sends a
 * notification and closes the dialog.
 */
#include "game/framework/alerts/NotEnoughGoldDialog.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/ShopSettings.h"

namespace QuorvalDI {

using namespace Quorval;

namespace {
const Registered<NotEnoughGoldDialog> registered;
}

void NotEnoughGoldDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("packIcon", _packIcon);
    fields.Required("packName", _packName);
    fields.Required("packCount", _packCount);
    fields.Required("takeButton", _takeButton);
}

void NotEnoughGoldDialog::InitWithData(const Payload& data) {
    const std::vector<ShopBundle>& packs = ShopSettings::Instance().gemBundles;
    // Has to come before the search, which steps back one from the end of the list.
    if (packs.empty()) return close();

    const auto covers = [needGold = data.Get<int>()](const ShopBundle& pack) { return pack.count > needGold; };
    // Takes the first match in list order. The search stops short of the last pack, so the result
    // can always be dereferenced and the last pack serves when no other matches: with packs of
    // 100, 500 and 1200, a need of 300 gives 500 and a need of 5000 gives 1200.
    const ShopBundle& pack = *std::find_if(packs.begin(), packs.end() - 1, covers);
    if (auto picture = Resources::Find<Picture>(pack.icon)) _packIcon->SetPicture(std::move(picture));
    _packName->SetKey(pack.name);
    _packCount->Set(Format("{0}", pack.count));
    // The handler refers to the pack inside the settings, so that list must stay unchanged while
    // the dialog is open.
    _takeButton->clicked.Connect(*this, [this, &pack] { TakePack(pack); });
}

void NotEnoughGoldDialog::TakePack(const ShopBundle& pack) {
    Sounds::Play(Sounds::UIBuy);
    _playerDataService->AddResource(pack.moneyType, pack.count, IncomeMoneyReasons::IapShop);
    dispatch(NotificationType::ContinueToPurchasingResultDialogCase);
    close();
}

}  // namespace QuorvalDI
