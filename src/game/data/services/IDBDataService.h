#pragma once

#include "game/data/types/EconomyTypes.h"
#include "game/data/types/TankTypes.h"

#include <vector>

namespace Quorval {

struct ItemRecord;
struct TankRecord;
struct TankUpgradeRecord;
struct WeaponRecord;

/// Answers questions about tanks from the game tables and the player's inventory. A lookup that fails gives null.
class IDBDataService {
public:
    virtual ~IDBDataService() = default;

    /// Without hidden tanks.
    virtual std::vector<const TankRecord*> GetTankList(TankPlaceTypes tankPlaceType) const = 0;
    virtual std::vector<const TankRecord*> GetArsenalTankList(bool inUserInventory, ItemRarity itemRarity) const = 0;
    virtual const TankUpgradeRecord* GetCurrentTankUpgradeByTankId(int tankId) const = 0;
    virtual const TankUpgradeRecord* GetNextTankUpgradeByTankId(int tankId) const = 0;
    virtual const TankUpgradeRecord* GetPrevTankUpgradeByTankId(int tankId) const = 0;
    /// The level after the player's current one of that upgrade's tank.
    virtual const TankUpgradeRecord* GetNextTankUpgradeByUpgradeId(int tankUpgradeId) const = 0;
    virtual const TankUpgradeRecord* GetTankUpgradeRecordById(int tankUpgradeId) const = 0;
    virtual const TankRecord* GetTankRecordByUpgradeId(int tankUpgradeId) const = 0;
    virtual const WeaponRecord* GetWeaponRecordByUpgradeId(int tankUpgradeId) const = 0;
    virtual bool IsTankUpgradeInInventoryByItemId(int idItem) const = 0;
    /// The item must exist.
    virtual int GetUpgradeCardCostByIdItem(int idItem) const = 0;
    virtual int GetCardsCountByUpgradeId(int tankUpgradeId) const = 0;
    /// The item must exist.
    virtual ItemRarity GetItemRarityByItemId(int idItem) const = 0;
    virtual const ItemRecord* GetItemRecordByItemId(int itemId) const = 0;
    virtual int GetTanksCount() const = 0;
    /// True when the items were cards that unlocked a tank.
    virtual bool AddItemToInventoryAndCheckIsNew(int itemId, int count, IncomeItemReasons incomeItemReasons) = 0;

    /// The figure on a tank's card: toughness times sustained damage, weighted by agility, with the player's skills.
    virtual int GetTankPower(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                             const TankRecord& tank) const = 0;
    virtual int GetTankPowerWithoutSkills(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                                          const TankRecord& tank) const = 0;
    /// The part of the power that is due to skills.
    virtual int GetTankPowerForSkills(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                                      const TankRecord& tank) const = 0;
};

}  // namespace Quorval
