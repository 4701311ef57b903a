#pragma once

#include "game/data/types/EconomyTypes.h"

namespace Quorval {

/// One offer of the tank-card shop.
struct ShopSlotContainer {
    int idItem = 0;
    int count = 0;
    int totalPrice = 0;
    MoneyType moneyType = MoneyType::None;
};

}  // namespace Quorval
