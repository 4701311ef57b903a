#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

struct ActiveAbilitySettings;

/// One level of a tank. The player owns it when the inventory holds its item; level 0 is the tank itself.
struct TankUpgradeRecord : DBRecord {
    int idTank = 0;
    int idWeapon = 0;
    int idItem = 0;  ///< Its `cost`, `idMoneyType` and `cardCost` are the level's price.
    int upgradeLevel = 0;
    int hitPoints = 100;
    float speed = 30;          ///< km/h.
    float rotationSpeed = 30;  ///< Hull turning: times the physics step, this is radians a second.
    float backwardSpeedPercent = 0.5f;
    float engineTorque = 15000;
    float towerRotationSpeed = 6;  ///< Degrees a second.
    float autoBreakDelay = 1;
    // The four armour values multiply the damage taken, so lower is tougher.
    float armorFront = 1;
    float armorSide = 1;
    float armorRear = 1;
    float armorTower = 1;
    /// Owned by the ability table.
    std::vector<const ActiveAbilitySettings*> activeAbilitySettings;
};

class TankUpgradeTable : public GameTable<TankUpgradeRecord> {
public:
    /// The level that the first tutorial battle is played with: the start tank's first.
    static constexpr int StartTankUpgradeId = 4;

    TankUpgradeTable();

    /// Lowest level first.
    const std::vector<const TankUpgradeRecord*>& GetAllUpgradesForTank(int idTank) const;
    /// The top of the unbroken run of owned levels, or the lowest level of a tank that the player lacks.
    const TankUpgradeRecord* GetCurrentTankUpgradeRecord(int idTank) const;
    const TankUpgradeRecord* GetNextTankUpgradeRecord(int idTank) const;
    const TankUpgradeRecord* GetPrevTankUpgradeRecord(int idTank) const;
    /// The level that the tank's cards go towards: its first until it is owned, then the next. Null at the top.
    const TankUpgradeRecord* GetUpgradeToBuy(int idTank) const;
    /// With `findLowLevel` a missing level gives the nearest lower one, or else the lowest.
    const TankUpgradeRecord* GetTankUpgradeRecordByTankAndLevel(int idTank, int upgradeLevel, bool findLowLevel) const;
    const TankUpgradeRecord* GetRecordByItemId(int idItem) const;
    bool IsTankOwned(int idTank) const;
    /// The ids of the level-0 records of the hangar tanks that the player owns.
    std::vector<int> GetAllUserTankUpgrades(bool isFirstTutorialBattle) const;
    /// Whether the player has the cards for some level. Money plays no part.
    bool CanUpgradeAnyTank() const;

private:
    std::unordered_map<int, std::vector<const TankUpgradeRecord*>> _levelsByTank;
};

/// What reaching a level is worth with a tank of one rarity.
struct TankUpgradeRewardRecord : DBRecord {
    ItemRarity idItemRarity = ItemRarity::Common;
    int upgradeLevel = 0;
    int addExp = 0;
    int addSkillPoints = 0;
};

class TankUpgradeRewardTable : public GameTable<TankUpgradeRewardRecord> {
public:
    TankUpgradeRewardTable();

    const TankUpgradeRewardRecord* GetRecordByType(ItemRarity itemRarity, int upgradeLevel) const;
};

/// One ability of one level.
struct TankUpgradeAbilityRecord : DBRecord {
    int idAbility = 0;
    int idTankUpgrade = 0;
};

class TankUpgradeAbilityTable : public GameTable<TankUpgradeAbilityRecord> {
public:
    TankUpgradeAbilityTable();
};

}  // namespace Quorval
