/*
 * Fills a shop card from a tank record and offers two helpers, one that finds a tank by its card
 * item and one that labels a rarity. Data that cannot be resolved leaves the matching part of the
 * card as it was instead of failing.
 */
#include "game/ui/shared/cards/TankCardFace.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/ui/shared/cards/TankLevel.h"

namespace Quorval {

void TankCardFace::Describe(Fields& fields) {
    fields.Required("rarityLight", _rarityLight);
    _classBadges.Describe(fields);
    fields.Required("icon", _iconHolder);
    fields.Required("nameText", _nameText);
    fields.Required("countText", _countText);
}

void TankCardFace::Show(const TankRecord& tank, std::optional<int> count) const {
    // A class without a badge is passed over, which leaves the badges as they stand.
    if (_classBadges.Of(tank.idTankType)) _classBadges.Show(tank.idTankType);
    // Two lookups may come back empty, the tank's rarity and the colour for it; in both cases the
    // light keeps its present colour.
    if (const auto rarity = RarityOf(tank)) _rarityLight->color = RarityColor(*rarity).value_or(_rarityLight->color);
    _iconHolder->SetPicture(TankPortrait(tank));
    _nameText->Set(tank.tankName);
    _countText->Set(count ? Format("x{0}", *count) : "");
}

const TankRecord* TankOfCard(int idItem) {
    const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(idItem);
    if (!tank) Log::Warning("Item {} is no tank's card", idItem);
    return tank;
}

void ShowRarityName(Text& label, ItemRarity rarity) {
    // Indexed by the value of ItemRarity, so the order here must follow the enum. A rarity that is
    // not valid keeps the label's old words but turns them black.
    constexpr std::array Names{"ids_common_tank", "ids_uncommon_tank", "ids_rare_tank", "ids_epic_tank"};
    if (IsValid(rarity)) label.SetKey(Names.at(static_cast<std::size_t>(rarity)));
    label.color = RarityColor(rarity).value_or(Color{0, 0, 0, 1});
}

}  // namespace Quorval
