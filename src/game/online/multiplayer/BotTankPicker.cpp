/*
 * Draws a random tank for a bot from the candidates that pass the filter, and remembers its card
 * so that the tank is passed over for the rest of the round. The round belongs to the picker,
 * while the used upgrade ids and the epic allowance belong to the caller and are updated through
 * the references.
 */
#include "game/online/multiplayer/BotTankPicker.h"

#include <algorithm>

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/framework/utility/URandom.h"

namespace Quorval {
namespace {

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool IsEpic(const TankRecord& tank) {
    const ItemRecord* card = DBManager::itemTable().GetRecordById(tank.idItem);
    return card && card->rarity == ItemRarity::Epic;
}

}  // namespace

int BotTankPicker::Pick(std::vector<const TankRecord*> tanks, int upgradeLevel, std::vector<int>& excludeList,
                        int& epicCount) {
    // The count alone decides: with 3 cards remembered and 3 tanks offered, a new round begins
    // before anything is filtered.
    if (_excludeTankCardList.size() >= tanks.size()) _excludeTankCardList.clear();
    const auto upgradeOf = [&](const TankRecord* tank) {
        return DBManager::tankUpgradeTable().GetTankUpgradeRecordByTankAndLevel(tank->id, std::max(upgradeLevel, 0),
                                                                                true);
    };
    // An `epicCount` of 0 bars epic tanks, while a negative one admits them and is not counted
    // down.
    std::erase_if(tanks, [&](const TankRecord* tank) {
        const TankUpgradeRecord* upgrade = upgradeOf(tank);
        return Holds(_excludeTankCardList, tank->idItem) || !upgrade || Holds(excludeList, upgrade->id) ||
               (epicCount == 0 && IsEpic(*tank));
    });
    if (tanks.empty()) {
        _excludeTankCardList.clear();
        return 0;
    }

    const TankRecord* tank = URandom::core().Pick(tanks);
    _excludeTankCardList.push_back(tank->idItem);
    if (epicCount > 0 && IsEpic(*tank)) --epicCount;
    // The filter dropped every tank without an upgrade at this level, so the record exists here.
    return excludeList.emplace_back(upgradeOf(tank)->id);
}

}  // namespace Quorval
