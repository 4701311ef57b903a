#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// The widgets that tell what a chest holds. A layout names those that it wants; a row with nothing in it is hidden.
class ChestContents {
public:
    enum class Detail {
        Guaranteed,  ///< The least of everything, with the cards of each rarity.
        Ranges,      ///< The least and most, and only which rarities there are.
    };

    void Describe(Fields& fields);
    void Show(const ChestRecord& chest, Detail detail) const;

private:
    struct Row {
        void Describe(Fields& fields);
        void Show(MinMaxData range, Detail detail) const;

        Ref<Object> holder;
        Ref<Text> amount;
    };

    void ShowCards(const ChestRecord& chest, Detail detail) const;
    void ShowNewTankChance(const ChestRecord& chest) const;

    Ref<Image> _caseImage;
    Ref<Text> _headerText;
    Row _money;
    Row _gold;
    Ref<Text> _cardsAmount;
    Row _commonCards;
    Row _rareCards;
    Row _epicCards;
    Ref<Object> _guaranteedTitle;
    Ref<Text> _guaranteedNewCard;
    /// Takes the colour of the chest's rarity.
    Ref<Image> _light;
};

}  // namespace Quorval
