/*
 * Answers questions about tanks, upgrades, weapons and items by forwarding them to the game tables
 * and the player's inventory. Lookups by upgrade id first find the upgrade record and follow its
 * ids to the tank or weapon. Pointer results use null for a missing record, whereas costs, rarity
 * and money type come through ExistingItem, which throws. Adding an item is the one operation here
 * that changes the player's data.
 */
#include "game/data/services/DBDataService.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/TankPower.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/gamedb/WeaponTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"

namespace Quorval {
namespace {

// Serves the getters that return a plain value and so have no way to report a missing item. An
// unknown id throws std::invalid_argument with the id in its message.
const ItemRecord& ExistingItem(int idItem) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(idItem);
    if (!item) throw std::invalid_argument(fmt::format("DB: there is no item {}", idItem));
    return *item;
}

}  // namespace

std::vector<const TankRecord*> DBDataService::GetTankList(TankPlaceTypes tankPlaceType) const {
    return DBManager::tankTable().FindAll([&](const TankRecord& tank) {
        // The hidden flag belongs to the tank's item, not to the tank. A tank without an item
        // record is still listed.
        const ItemRecord* card = GetItemRecordByItemId(tank.idItem);
        return tank.idTankPlaceType == tankPlaceType && !(card && card->isHidden);
    });
}

std::vector<const TankRecord*> DBDataService::GetArsenalTankList(bool inUserInventory, ItemRarity itemRarity) const {
    return DBManager::tankTable().GetArsenalTankList(inUserInventory, itemRarity, true);
}

const TankUpgradeRecord* DBDataService::GetCurrentTankUpgradeByTankId(int tankId) const {
    return DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(tankId);
}

const TankUpgradeRecord* DBDataService::GetNextTankUpgradeByTankId(int tankId) const {
    return DBManager::tankUpgradeTable().GetNextTankUpgradeRecord(tankId);
}

const TankUpgradeRecord* DBDataService::GetPrevTankUpgradeByTankId(int tankId) const {
    return DBManager::tankUpgradeTable().GetPrevTankUpgradeRecord(tankId);
}

// The id serves only to find the tank, so two upgrades of the same tank give the same answer. Null
// if the id is unknown.
const TankUpgradeRecord* DBDataService::GetNextTankUpgradeByUpgradeId(int tankUpgradeId) const {
    const TankUpgradeRecord* upgrade = GetTankUpgradeRecordById(tankUpgradeId);
    return upgrade ? GetNextTankUpgradeByTankId(upgrade->idTank) : nullptr;
}

const TankUpgradeRecord* DBDataService::GetTankUpgradeRecordById(int tankUpgradeId) const {
    return DBManager::tankUpgradeTable().GetRecordById(tankUpgradeId);
}

// Null if either step fails: no such upgrade, or no tank with the id it names.
const TankRecord* DBDataService::GetTankRecordByUpgradeId(int tankUpgradeId) const {
    const TankUpgradeRecord* upgrade = GetTankUpgradeRecordById(tankUpgradeId);
    return upgrade ? DBManager::tankTable().GetRecordById(upgrade->idTank) : nullptr;
}

const WeaponRecord* DBDataService::GetWeaponRecordByUpgradeId(int tankUpgradeId) const {
    const TankUpgradeRecord* upgrade = GetTankUpgradeRecordById(tankUpgradeId);
    return upgrade ? DBManager::weaponTable().GetRecordById(upgrade->idWeapon) : nullptr;
}

bool DBDataService::IsTankUpgradeInInventoryByItemId(int idItem) const {
    return UserDBManager::userInventory().HasItem(idItem);
}

int DBDataService::GetUpgradeCardCostByIdItem(int idItem) const {
    return ExistingItem(idItem).cardCost;
}

int DBDataService::GetCardsCountByUpgradeId(int tankUpgradeId) const {
    return UserDBManager::userInventory().GetCardCountForIdTankUpgrade(tankUpgradeId);
}

ItemRarity DBDataService::GetItemRarityByItemId(int idItem) const {
    return ExistingItem(idItem).rarity;
}

const ItemRecord* DBDataService::GetItemRecordByItemId(int itemId) const {
    return DBManager::itemTable().GetRecordById(itemId);
}

int DBDataService::GetTanksCount() const {
    return DBManager::tankTable().Count();
}

// An unknown item adds nothing and gives false. For an item that belongs to no tank, wasLocked is
// false, which also keeps the last line from following a null tank.
bool DBDataService::AddItemToInventoryAndCheckIsNew(int itemId, int count, IncomeItemReasons incomeItemReasons) {
    if (!GetItemRecordByItemId(itemId)) return false;
    const TankUpgradeTable& upgrades = DBManager::tankUpgradeTable();
    const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(itemId);
    // Ownership must be read before AddItem, which may change it. If a tank needs more cards than
    // were added, it is locked before and after, and the result is false; further cards for an
    // owned tank give false too.
    const bool wasLocked = tank && !upgrades.IsTankOwned(tank->id);
    UserDBManager::userInventory().AddItem(itemId, count, incomeItemReasons);
    return wasLocked && upgrades.IsTankOwned(tank->id);
}

// The skills are gathered anew on each call, from the active skill trees, for this tank's type and
// this upgrade, so the figure can change when the player's skills do.
int DBDataService::GetTankPower(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                                const TankRecord& tank) const {
    const UserInventoryTable& inventory = UserDBManager::userInventory();
    const auto skills =
        inventory.GetActiveSkillsByTankType(tank.idTankType, inventory.GetActiveSkillTrees(), {upgrade.id});
    return CalcTankPower(upgrade, weapon, tank.idTankType, skills);
}

// Passes an empty skill set and explicitly turns off the aim time floor, so the player's inventory
// has no part in the result.
int DBDataService::GetTankPowerWithoutSkills(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                                             const TankRecord& tank) const {
    return CalcTankPower(upgrade, weapon, tank.idTankType, {}, AimTimeFloor::None);
}

// Computes the power twice and subtracts: 1200 with skills and 1000 without give 200.
int DBDataService::GetTankPowerForSkills(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon,
                                         const TankRecord& tank) const {
    return GetTankPower(upgrade, weapon, tank) - GetTankPowerWithoutSkills(upgrade, weapon, tank);
}

int DBDataService::GetUpgradeMoneyCostByIdItem(int idItem) const {
    return ExistingItem(idItem).cost;
}

MoneyType DBDataService::GetUpgradeMoneyTypeByIdItem(int idItem) const {
    return ExistingItem(idItem).idMoneyType;
}

}  // namespace Quorval
