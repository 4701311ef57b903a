#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

/// A tank. Its strength is in its levels (`TankUpgradeRecord`), its rarity in its card item.
struct TankRecord : DBRecord {
    int idItem = 0;  ///< The tank's card.
    std::string tankName;
    /// The name of the tank's folder under "Tanks/".
    std::string tankPrefab;
    TankTypes idTankType = TankTypes::MBT;
    TankPlaceTypes idTankPlaceType = TankPlaceTypes::Arsenal;
    /// The rank at which the tank becomes available.
    int playerLevel = 0;

    void Describe(Fields& fields);
};

class TankTable : public GameTable<TankRecord> {
public:
    TankTable();

    const TankRecord* GetRecordByItemId(int idItem) const;
    /// The visible arsenal tanks that the player owns, or lacks; with `useRarity` only those of that rarity.
    std::vector<const TankRecord*> GetArsenalTankList(bool inUserInventory, ItemRarity itemRarity,
                                                      bool useRarity) const;
};

}  // namespace Quorval
