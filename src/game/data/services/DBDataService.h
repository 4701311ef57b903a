/*
 * Declares the service through which other code asks about tanks and the player's progress with
 * them. It is offered under the IDBDataService alias, and almost all its methods implement that
 * interface. Results that point to records are raw const pointers which the caller doesn't own,
 * and null means that nothing was found.
 */
#pragma once

#include "game/data/services/IDBDataService.h"
#include "game/framework/core/Service.h"

namespace Quorval {

/// Holds no state: every answer is read from the tables at the moment of the call.
class DBDataService : public Service, public IDBDataService {
public:
    using InjectionAlias = IDBDataService;

    std::vector<const TankRecord*> GetTankList(TankPlaceTypes tankPlaceType) const override;
    std::vector<const TankRecord*> GetArsenalTankList(bool inUserInventory, ItemRarity itemRarity) const override;
    const TankUpgradeRecord* GetCurrentTankUpgradeByTankId(int tankId) const override;
    const TankUpgradeRecord* GetNextTankUpgradeByTankId(int tankId) const override;
    const TankUpgradeRecord* GetPrevTankUpgradeByTankId(int tankId) const override;
    const TankUpgradeRecord* GetNextTankUpgradeByUpgradeId(int tankUpgradeId) const override;
    const TankUpgradeRecord* GetTankUpgradeRecordById(int tankUpgradeId) const override;
    const TankRecord* GetTankRecordByUpgradeId(int tankUpgradeId) const override;
    const WeaponRecord* GetWeaponRecordByUpgradeId(int tankUpgradeId) const override;
    bool IsTankUpgradeInInventoryByItemId(int idItem) const override;
    // Throws for an unknown item, as do GetItemRarityByItemId and the two money getters at the
    // end.
    int GetUpgradeCardCostByIdItem(int idItem) const override;
    int GetCardsCountByUpgradeId(int tankUpgradeId) const override;
    ItemRarity GetItemRarityByItemId(int idItem) const override;
    const ItemRecord* GetItemRecordByItemId(int itemId) const override;
    int GetTanksCount() const override;
    // Not a pure query: it adds the items to the inventory before it answers.
    bool AddItemToInventoryAndCheckIsNew(int itemId, int count, IncomeItemReasons incomeItemReasons) override;
    int GetTankPower(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                     const TankRecord& tank) const override;
    int GetTankPowerWithoutSkills(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                                  const TankRecord& tank) const override;
    int GetTankPowerForSkills(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                              const TankRecord& tank) const override;

    // These two are not part of IDBDataService, so a caller that holds only the interface can't
    // reach them.
    int GetUpgradeMoneyCostByIdItem(int idItem) const;
    MoneyType GetUpgradeMoneyTypeByIdItem(int idItem) const;
};

}  // namespace Quorval
