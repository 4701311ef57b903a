/*
 * Loads the tanks and finds them by their card's item or as a filtered list of arsenal tanks. The
 * filter consults the item and upgrade tables through DBManager at each call, so its answer
 * follows the player's current ownership.
 */
#include "game/data/gamedb/TankTable.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/RecordFiles.h"
#include "game/data/gamedb/TankUpgradeTable.h"

namespace Quorval {

void TankRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("item", idItem);
    fields.Required("tankType", idTankType);
    fields.Required("tankName", tankName);
    fields.Required("tankPrefab", tankPrefab);
    fields.Required("tankPlaceTypes", idTankPlaceType);
    fields.Required("playerLevel", playerLevel);
}

TankTable::TankTable() : TypedTable("Tank") {
    AddRecords<TankRecord>(*this, "Settings/DB/Tanks");
}

const TankRecord* TankTable::GetRecordByItemId(int idItem) const {
    return FindFirst([&](const auto& tank) { return tank.idItem == idItem; });
}

std::vector<const TankRecord*> TankTable::GetArsenalTankList(bool inUserInventory, ItemRarity itemRarity,
                                                             bool useRarity) const {
    const TankUpgradeTable& upgrades = DBManager::tankUpgradeTable();
    return FindAll([&](const TankRecord& tank) {
        if (tank.idTankPlaceType != TankPlaceTypes::Arsenal) return false;
        const ItemRecord* card = DBManager::itemTable().GetRecordById(tank.idItem);
        // A tank whose item is not found passes both the hidden and the rarity test. `itemRarity`
        // has no effect unless `useRarity` is set.
        if (card && (card->isHidden || (useRarity && card->rarity != itemRarity))) return false;
        // A tank without upgrades appears in neither list. For the others the comparison selects
        // the owned ones when `inUserInventory` is true and the ones still lacking when it is
        // false.
        return !upgrades.GetAllUpgradesForTank(tank.id).empty() && upgrades.IsTankOwned(tank.id) == inUserInventory;
    });
}

}  // namespace Quorval
