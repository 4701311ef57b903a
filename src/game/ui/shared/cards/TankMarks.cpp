/*
 * Turns a tank's rarity and class into what the interface shows for them: a theme colour, a badge
 * and a text key.
 */
#include "game/ui/shared/cards/TankMarks.h"

#include "engine/canvas/Theme.h"
#include "engine/core/EnumName.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Fields.h"

namespace Quorval {

std::optional<Color> RarityColor(ItemRarity rarity) {
    if (!IsValid(rarity)) return std::nullopt;
    // The enumerator's name in lower case is the theme's key, so renaming an enumerator changes
    // which colour is looked up.
    return Theme::Current().ColorNamed(Utf8::ToLower(EnumName(rarity)));
}

void ClassBadges::Describe(Fields& fields) {
    fields.Required("typeMTBIcon", _typeMTBIcon);
    fields.Required("typeLightIcon", _typeLightIcon);
    fields.Required("typeTankDestroyerIcon", _typeTankDestoroyerIcon);
}

void ClassBadges::Show(TankTypes tankType) const {
    for (const auto& badge : {_typeMTBIcon, _typeLightIcon, _typeTankDestoroyerIcon}) {
        // For a value that is no class, Of returns null. No badge that is present equals that, so
        // they are all hidden, and SetShown skips a missing one.
        SetShown(badge, badge == Of(tankType));
    }
}

Ref<Object> ClassBadges::Of(TankTypes tankType) const {
    switch (tankType) {
        case TankTypes::MBT: return _typeMTBIcon;
        case TankTypes::Light: return _typeLightIcon;
        case TankTypes::TankDestroyer: return _typeTankDestoroyerIcon;
        default: return nullptr;
    }
}

std::string_view ClassNameKey(TankTypes tankType) {
    switch (tankType) {
        case TankTypes::MBT: return "ids_mbt";
        case TankTypes::Light: return "ids_lt";
        case TankTypes::TankDestroyer: return "ids_td";
        default: return {};
    }
}

}  // namespace Quorval
