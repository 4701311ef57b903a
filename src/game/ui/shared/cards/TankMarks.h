#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/TankTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Shows or hides an object, or the object of a behaviour. A part that the layout left out is skipped.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (!part) return;
    if constexpr (std::is_same_v<T, Object>) {
        part->SetActive(shown);
    } else {
        part->Self().SetActive(shown);
    }
}

/// The theme's colour; nothing for a value that is no rarity.
std::optional<Color> RarityColor(ItemRarity rarity);

/// One badge for each class of tank, of which at most one shows.
class ClassBadges {
public:
    void Describe(Fields& fields);
    void Show(TankTypes tankType) const;
    /// Empty for a value that is no class.
    Ref<Object> Of(TankTypes tankType) const;

private:
    Ref<Object> _typeMTBIcon;
    Ref<Object> _typeLightIcon;
    Ref<Object> _typeTankDestoroyerIcon;
};

/// The text key of a class's name; empty for a value that is no class.
std::string_view ClassNameKey(TankTypes tankType);

}  // namespace Quorval
