/*
 * Redraws one gear slot from the local player's match info. A gear belt update for that player and
 * a change of language both lead to UpdateInfo(), which reads everything afresh and keeps no state
 * between calls. A value of zero or less, or no match info at all, counts as an empty slot.
 */
#include "game/ui/battle/hud/pickups/GearItem.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {

const Registered<GearItem> registered;

/// By gear type.
constexpr std::array NameKeys{"ids_armor", "ids_damage", "ids_tank_speed", "ids_rate_of_fire"};

}  // namespace

void GearItem::Describe(Fields& fields) {
    fields.Required("gearTypes", _gearTypes);
    fields.Required("description", _description);
    fields.Required("gearImage", _gearImage);
    fields.Required("backgroundImage", _backgroundImage);
}

void GearItem::onAppInitialized() {
    subscribe(NotificationType::UpdateGearBelt, [this](PlayerGameInfoPtr info) {
        if (info->id == LocalPlayer::Id()) UpdateInfo();
    });
    subscribe(NotificationType::LanguageChanged, &GearItem::UpdateInfo);
    UpdateInfo();
}

void GearItem::UpdateInfo() {
    const PlayerGameInfoPtr info = LocalPlayer::GameInfo();
    const float value = info ? info->gearBelt[_gearTypes] : 0;
    const bool hasGear = value > 0;
    const ItemRarity rarity =
        hasGear ? _gameSettings->battleRoyaleSettings.GetRarityForGear(value) : ItemRarity::Common;
    // The rarity serves as the index, so the order of the list has to follow the enum.
    for (std::size_t i = 0; i < _backgroundImage.size(); ++i) {
        _backgroundImage[i]->Self().SetActive(i == static_cast<std::size_t>(rarity));
    }
    _gearImage->Self().SetActive(hasGear);
    _description->Self().SetActive(hasGear);
    if (hasGear) _description->Set(Description(value));
}

std::string GearItem::Description(float value) const {
    const std::string name = _localeService->GetString(NameKeys[static_cast<std::size_t>(_gearTypes)]);
    // Armor is an amount, while the other types are multipliers: 1.15 gives (1.15 - 1) * 100 and
    // reads +15%.
    if (_gearTypes == GearTypes::Armor) return Format("{0} +{1}", name, RoundToInt(value));
    return Format("{0} +{1}%", name, RoundToInt((value - 1) * 100));
}

}  // namespace Quorval
