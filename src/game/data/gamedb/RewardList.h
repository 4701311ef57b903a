#pragma once

#include <vector>

#include "game/data/gamedb/ChestTable.h"

// The steps that shape a reward list. A "new" card is one of a tank that the player does not own.

namespace Quorval {

/// Adds `small` into `main`, where the counts of a currency or an item that is there already are summed.
void ApplyOneListToOther(const std::vector<ItemData>& small, std::vector<ItemData>& main);

/// Drops the cards that the player cannot use yet and compresses each rarity to its cap. Currencies come first.
std::vector<ItemData> ApplyMaxDifferentCards(const std::vector<ItemData>& itemDatas,
                                             const RarityCaps& maxDifferentCards);

/// Keeps `count` of the entries, chosen at random, and shares the others' cards out among them.
std::vector<ItemData> CompressData(std::vector<ItemData> datas, int count);

/// With that chance, turns the last card of a list without new cards into one of an arsenal tank that the player lacks.
void ApplyNewTankCardPercent(std::vector<ItemData>& itemDatas, float percent);

/// Turns new cards beyond `maxCount` into cards of owned arsenal tanks, as far as there are any.
void ApplyMaxNewTankCard(std::vector<ItemData>& itemDatas, int maxCount);

}  // namespace Quorval
