#pragma once

#include "game/data/storage/DBTable.h"
#include "game/data/types/SkillType.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

/// A node of the mastery tree. Its level is the count of its item in the player's inventory.
struct SkillTreeRecord : DBRecord {
    int idItem = 0;  ///< Its `cardCost` is the base price in skill points, its `cost` the base price in money.
    std::string code;
    int playerLevel = 0;  ///< The rank needed.
    // The levels that must be learned in each branch first.
    int spentMBT = 0;
    int spentLight = 0;
    int spentDestroyer = 0;
    // Each level multiplies the prices by these.
    float skillCostProgress = 2;
    float moneyCostProgress = 2;
    int maxSkillLevel = 10;
    TankTypes idTankType = TankTypes::MBT;
    /// The tree is not bought: its level follows the lowest one of its branch.
    bool useMinBrachValue = false;

    /// The price of the step from `skillLevel` to the next; -1 when the tree's item does not exist.
    int GetSkillPointCost(int skillLevel) const;
    int GetMoneyCost(int skillLevel) const;
};

class SkillTreeTable : public GameTable<SkillTreeRecord> {
public:
    SkillTreeTable();

    const SkillTreeRecord* GetRecordByCode(std::string_view code) const;
    const SkillTreeRecord* GetRecordByIdItem(int idItem) const;
};

enum class SkillProgressTypes { Additive, Multiply };

enum class SkillShowTypes { Simple, Percent };

/// One effect of a skill tree, and how it grows with the tree's level.
struct SkillRecord : DBRecord {
    int idSkillTree = 0;
    float startValue = 0;
    float stepValue = 0;
    /// Whether each level adds `stepValue` or multiplies by it.
    SkillProgressTypes idSkillProgressType = SkillProgressTypes::Additive;
    /// Whether the value is added to the tank's figure or is a share of it.
    SkillProgressTypes idSkillApplyType = SkillProgressTypes::Additive;
    SkillType idSkillType = SkillType::IncHitPoints;
    SkillShowTypes skillShowType = SkillShowTypes::Simple;

    void Describe(Fields& fields);
    /// Rounded to three decimals; 0 below level 1.
    float GetValue(int skillLevel) const;
    /// "+15%" or "+12.1".
    std::string GetStringValue(int skillLevel) const;
};

class SkillTable : public GameTable<SkillRecord> {
public:
    SkillTable();

    std::vector<const SkillRecord*> GetRecordsBySkillTree(int idSkillTree) const;
};

/// Says that a tree works only while the player's line-up has a tank of that class.
struct SkillTreeConditionRecord : DBRecord {
    int idSkillTree = 0;
    TankTypes idTankType = TankTypes::MBT;
};

class SkillTreeConditionTable : public GameTable<SkillTreeConditionRecord> {
public:
    SkillTreeConditionTable();

    std::vector<const SkillTreeConditionRecord*> GetRecordsByIdSkillTree(int idSkillTree) const;
};

}  // namespace Quorval
