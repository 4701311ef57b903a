/*
 * Writes a price as plain digits, colours it by what the player can afford and picks the
 * currency's icon. The state is read once per Show, so a tag must be shown again after the balance
 * changes.
 */
#include "game/ui/shared/PriceTag.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/data/settings/GameSettings.h"
#include "game/framework/core/App.h"

namespace Quorval {

void PriceTag::Describe(Fields& fields) {
    fields.Required("text", _priceText);
    fields.Required("icon", _icon);
}

void PriceTag::Show(Price price) const {
    const GameSettings& settings = GameSettings::Instance();
    // False asks for the answer alone, as showing a price must not raise a dialog.
    const bool enough = App::Get<IPlayerDataService>().IsEnough(price, false);
    _priceText->Set(std::to_string(price.cost));
    _priceText->color = enough ? settings.priceTextColorEnough : settings.priceTextColorNotEnough;

    switch (price.moneyType) {
        case MoneyType::Coins: return _icon->LoadPicture("UI/Icons/Coin");
        case MoneyType::Gems: return _icon->LoadPicture("UI/Icons/Gem");
        case MoneyType::Keys: return _icon->LoadPicture("UI/Icons/Key");
        // Clears the picture, or a reused tag would keep the icon of its previous currency.
        default: return _icon->SetPicture(nullptr);
    }
}

}  // namespace Quorval
