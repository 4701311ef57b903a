/*
 * Gives each tank that has a current level a sort key and sorts on it, so a tank for which
 * `TankLevel::Current` yields nothing is dropped from both orders. Keys are pairs or tuples
 * compared from left to right, with false before true and low numbers before high ones. `SortKey`
 * supplies the last part of the hangar's key, while the arsenal sorts on ownership and cards
 * alone.
 */
#include "game/ui/hangar/screens/TankOrder.h"

#include <algorithm>
#include <tuple>

namespace Quorval {

namespace {

/// Lowest key first, leaving out tanks without a level. Equals keep their order.
template <class Key>
TankList SortedBy(const TankList& tanks, Key key) {
    std::vector<std::pair<std::invoke_result_t<Key, TankLevel>, const TankRecord*>> keyed;
    for (const TankRecord* tank : tanks) {
        if (const auto level = TankLevel::Current(*tank)) keyed.emplace_back(key(*level), tank);
    }
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    TankList sorted;
    for (const auto& entry : keyed) sorted.push_back(entry.second);
    return sorted;
}

// What should run from high to low is negated: powers of 300 and 500 become -300 and -500, which
// puts 500 first. `Rank` has no case of its own and takes the default, where rarity is not negated
// and so rises.
std::pair<int, int> SortKey(const TankLevel& level, HangarTankSort sort) {
    const int rarity = static_cast<int>(RarityOf(*level.tank).value_or(ItemRarity::Common));
    switch (sort) {
        case HangarTankSort::Power: return {-level.Power(), 0};
        case HangarTankSort::Rarity: return {-rarity, -level.Power()};
        case HangarTankSort::Class: return {static_cast<int>(level.tank->idTankType), -level.Power()};
        default: return {UnlockRank(*level.tank), rarity};
    }
}

}  // namespace

TankList HangarOrder(const TankList& tanks, HangarTankSort sort, int playerRank) {
    return SortedBy(tanks, [&](const TankLevel& level) {
        const bool lacking = !level.IsOwned();
        // With `playerRank` 3, an owned tank gives (false, false), a lacking one of unlock rank 3
        // (true, false) and one of rank 5 (true, true). The second flag needs `lacking`, or an
        // owned tank above the player's rank would fall behind the other owned ones.
        return std::tuple{lacking, lacking && playerRank < UnlockRank(*level.tank), SortKey(level, sort)};
    });
}

TankList ArsenalOrder(const TankList& tanks, ItemRarity rarity) {
    TankList section = tanks;
    // A tank without a rarity equals none and is left out here, although `SortKey` counts it as
    // common.
    std::erase_if(section, [&](const TankRecord* tank) { return RarityOf(*tank) != rarity; });
    return SortedBy(section, [](const TankLevel& level) {
        const bool lacking = !level.IsOwned();
        return std::pair{lacking, lacking && level.CardsHeld() <= 0};
    });
}

HangarTankSort NextSort(HangarTankSort sort) {
    switch (sort) {
        case HangarTankSort::Rank: return HangarTankSort::Rarity;
        case HangarTankSort::Rarity: return HangarTankSort::Power;
        case HangarTankSort::Power: return HangarTankSort::Class;
        // `Class` lands here, which closes the cycle.
        default: return HangarTankSort::Rank;
    }
}

}  // namespace Quorval
