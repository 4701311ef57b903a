#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/types/EconomyTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A price and its currency, coloured by whether the player can pay it at the moment of showing.
class PriceTag {
public:
    void Describe(Fields& fields);
    void Show(Price price) const;

private:
    Ref<Text> _priceText;
    Ref<Image> _icon;
};

}  // namespace Quorval
