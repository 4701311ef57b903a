/*
 * Builds three tables from one set of skill tree files, which each constructor reads anew. The
 * tree table keeps a tree's own fields, while its skills and its tank conditions become separate
 * records that point back through idSkillTree. Values grow with the level by formulas in the
 * records. Prices also need the tree's item, which is looked up in the item table at each call.
 */
#include "game/data/gamedb/SkillTable.h"

#include <fmt/format.h>
#include <cmath>

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {
namespace {

/// A tree as it is written in the files, from which all three tables are made.
struct SkillTreeSetting : SkillTreeRecord {
    // These two lists exist only while the tables are being built. Each is unpacked by the
    // constructor of its own table.
    std::vector<SkillRecord> skillSettings;
    std::vector<TankTypes> conditionTankTypes;

    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("itemSetting", idItem);
        fields.Required("tankType", idTankType);
        fields.Required("code", code);
        fields.Optional("playerLevel", playerLevel);
        fields.Optional("spentMBT", spentMBT);
        fields.Optional("spentLight", spentLight);
        fields.Optional("spentDestroyer", spentDestroyer);
        fields.Optional("skillCostProgress", skillCostProgress);
        fields.Optional("moneyCostProgress", moneyCostProgress);
        fields.Optional("maxSkillLevel", maxSkillLevel);
        fields.Optional("useMinBranchValue", useMinBrachValue);
        fields.Optional("skillSettings", skillSettings);
        fields.Optional("conditionTankTypes", conditionTankTypes);
    }
};

std::vector<SkillTreeSetting> ReadTrees() {
    return ReadRecords<SkillTreeSetting>("Settings/DB/SkillTrees");
}

// The base price is multiplied by the growth once per level already reached: a base of 100 and a
// growth of 2 cost 100 at level 0 and 800 at level 3. The result is at least 1, even for a base
// price of 0, so -1 can only mean a missing item.
int PriceAtLevel(int idItem, int ItemRecord::*basePrice, float growth, int level) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(idItem);
    if (!item) return -1;
    return std::max(RoundToInt(std::pow(growth, static_cast<float>(level)) * static_cast<float>(item->*basePrice)), 1);
}

}  // namespace

int SkillTreeRecord::GetSkillPointCost(int skillLevel) const {
    return PriceAtLevel(idItem, &ItemRecord::cardCost, skillCostProgress, skillLevel);
}

int SkillTreeRecord::GetMoneyCost(int skillLevel) const {
    return PriceAtLevel(idItem, &ItemRecord::cost, moneyCostProgress, skillLevel);
}

SkillTreeTable::SkillTreeTable() : TypedTable("SkillTree") {
    // Copying into a SkillTreeRecord deliberately slices off the setting's two lists.
    for (const SkillTreeSetting& tree : ReadTrees()) AddRecord(std::make_unique<SkillTreeRecord>(tree));
}

const SkillTreeRecord* SkillTreeTable::GetRecordByCode(std::string_view code) const {
    return FindFirst([&](const auto& tree) { return tree.code == code; });
}

const SkillTreeRecord* SkillTreeTable::GetRecordByIdItem(int idItem) const {
    return FindFirst([&](const auto& tree) { return tree.idItem == idItem; });
}

// Neither `id` nor `idSkillTree` is read from the files, as SkillTable assigns both.
void SkillRecord::Describe(Fields& fields) {
    fields.Required("skillType", idSkillType);
    fields.Required("startValue", startValue);
    fields.Required("stepValue", stepValue);
    fields.Optional("skillProgressType", idSkillProgressType);
    fields.Optional("skillApplyType", idSkillApplyType);
    fields.Optional("skillShowType", skillShowType);
}

float SkillRecord::GetValue(int skillLevel) const {
    if (skillLevel <= 0) return 0;
    const auto steps = static_cast<float>(skillLevel - 1);
    // Level 1 has no steps and gives the start value in both modes. With a start of 5 and a step
    // of 2, level 4 gives 5 + 2 * 3 = 11 when adding and 5 * 2^3 = 40 when multiplying.
    const float value = idSkillProgressType == SkillProgressTypes::Additive ? startValue + stepValue * steps
                                                                            : startValue * std::pow(stepValue, steps);
    // Scaling by 1000 around the rounding keeps three decimals, so 0.12345 becomes 0.123.
    return static_cast<float>(RoundToInt(value * 1000)) / 1000;
}

std::string SkillRecord::GetStringValue(int skillLevel) const {
    const float value = GetValue(skillLevel);
    // A percentage is stored as a share and shown in whole numbers, so 0.123 reads "+12%".
    return skillShowType == SkillShowTypes::Percent ? fmt::format("+{}%", RoundToInt(value * 100))
                                                    : fmt::format("+{}", value);
}

SkillTable::SkillTable() : TypedTable("Skill") {
    for (const SkillTreeSetting& tree : ReadTrees()) {
        for (const SkillRecord& setting : tree.skillSettings) {
            auto skill = std::make_unique<SkillRecord>(setting);
            // The count is taken before the record is added, so ids run from 1 without gaps across
            // all trees. They depend on reading order: a skill inserted in an early tree shifts
            // the ids of all that follow.
            skill->id = Count() + 1;
            skill->idSkillTree = tree.id;
            AddRecord(std::move(skill));
        }
    }
}

std::vector<const SkillRecord*> SkillTable::GetRecordsBySkillTree(int idSkillTree) const {
    return FindAll([&](const auto& skill) { return skill.idSkillTree == idSkillTree; });
}

SkillTreeConditionTable::SkillTreeConditionTable() : TypedTable("SkillTreeCondition") {
    for (const SkillTreeSetting& tree : ReadTrees()) {
        for (const TankTypes tankType : tree.conditionTankTypes) {
            auto condition = std::make_unique<SkillTreeConditionRecord>();
            // Numbered like the skills, by position, so these ids also change when conditions are
            // inserted earlier.
            condition->id = Count() + 1;
            condition->idSkillTree = tree.id;
            condition->idTankType = tankType;
            AddRecord(std::move(condition));
        }
    }
}

std::vector<const SkillTreeConditionRecord*> SkillTreeConditionTable::GetRecordsByIdSkillTree(int idSkillTree) const {
    // A tree that lists two tank classes gives two records, and one that lists none gives an empty
    // result.
    return FindAll([&](const auto& condition) { return condition.idSkillTree == idSkillTree; });
}

}  // namespace Quorval
