#pragma once

#include <vector>

#include "game/data/types/LobbyTypes.h"
#include "game/ui/shared/cards/TankLevel.h"

namespace Quorval {

using TankList = std::vector<const TankRecord*>;

/// Owned tanks, then those that `playerRank` allows, then the rest; each group in the order of `sort`.
TankList HangarOrder(const TankList& tanks, HangarTankSort sort, int playerRank);

/// The tanks of one rarity: those owned, then those with some cards, then the rest.
TankList ArsenalOrder(const TankList& tanks, ItemRarity rarity);

HangarTankSort NextSort(HangarTankSort sort);

}  // namespace Quorval
