#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

struct TankRecord;

/// What the shop's cards show of a tank: portrait, name, class, rarity and a number of cards.
class TankCardFace {
public:
    void Describe(Fields& fields);

    void Show(const TankRecord& tank, std::optional<int> count) const;
    void HideCount() const { SetShown(_countText, false); }

private:
    Ref<Image> _rarityLight;
    ClassBadges _classBadges;
    Ref<Image> _iconHolder;
    Ref<Text> _nameText;
    Ref<Text> _countText;
};

/// The tank whose card that item is. Logs it when there is none.
const TankRecord* TankOfCard(int idItem);

/// Writes "Rare tank" or the like, in the rarity's colour.
void ShowRarityName(Text& label, ItemRarity rarity);

}  // namespace Quorval
