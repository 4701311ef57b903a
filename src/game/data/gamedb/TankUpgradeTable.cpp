/*
 * Loads tank levels, their rewards and their abilities, and answers which level of a tank the
 * player has, gets next or has the cards for. The level table reads its settings once, swaps
 * ability kinds for pointers from the ability table, then indexes its records by tank in rising
 * level order, and the lookups by tank go through that index. Ownership is not stored here but
 * read from the inventory at each call, so such queries need the player tables loaded. The ability
 * table has to be available before the level table is built, and the link table is derived from
 * the finished levels.
 */
#include "game/data/gamedb/TankUpgradeTable.h"

#include "game/data/gamedb/AbilityTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/RecordFiles.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserInventoryTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/settings/ActiveAbilitySettings.h"

namespace Quorval {
namespace {

/// A level as it is written in the files, where abilities go by their kind.
struct TankUpgradeSetting : TankUpgradeRecord {
    std::vector<AbilityTypes> abilities;

    void Describe(Fields& fields) {
        fields.Required("id", id);
        fields.Required("item", idItem);
        fields.Required("tankSetting", idTank);
        fields.Required("weaponSetting", idWeapon);
        fields.Required("upgradeLevel", upgradeLevel);
        fields.Optional("hitPoints", hitPoints);
        fields.Optional("speed", speed);
        fields.Optional("rotationSpeed", rotationSpeed);
        fields.Optional("backwardSpeedPercent", backwardSpeedPercent);
        fields.Optional("engineTorque", engineTorque);
        fields.Optional("towerRotationSpeed", towerRotationSpeed);
        fields.Optional("autoBreakDelay", autoBreakDelay);
        fields.Optional("armorFront", armorFront);
        fields.Optional("armorSide", armorSide);
        fields.Optional("armorRear", armorRear);
        fields.Optional("armorTower", armorTower);
        fields.Optional("activeAbilitySettings", abilities);
    }
};

/// The rewards of one level, by rarity.
struct TankUpgradeRewardSetting {
    int upgradeLevel = 0;
    // The slots run Common, UnCommon, Rare, Epic. The reward table casts the slot number to
    // `ItemRarity`, so both orders must agree.
    std::array<int, 4> addExp{};
    std::array<int, 4> addSkillPoints{};

    void Describe(Fields& fields) {
        fields.Required("upgradeLevel", upgradeLevel);
        fields.Optional("addExpOnCommon", addExp[0]);
        fields.Optional("addSkillPointsOnCommon", addSkillPoints[0]);
        fields.Optional("addExpOnUnCommon", addExp[1]);
        fields.Optional("addSkillPointsOnUnCommon", addSkillPoints[1]);
        fields.Optional("addExpOnRare", addExp[2]);
        fields.Optional("addSkillPointsOnRare", addSkillPoints[2]);
        fields.Optional("addExpOnEpic", addExp[3]);
        fields.Optional("addSkillPointsOnEpic", addSkillPoints[3]);
    }
};

// Null counts as not owned, so the result of a lookup can be passed straight in.
bool IsOwned(const TankUpgradeRecord* level) {
    return level && UserDBManager::userInventory().HasItem(level->idItem);
}

}  // namespace

TankUpgradeTable::TankUpgradeTable() : TypedTable("TankUpgrade") {
    for (const auto& setting : ReadRecords<TankUpgradeSetting>("Settings/DB/TankUpgrades")) {
        // Copies only the `TankUpgradeRecord` part of the setting; the ability kinds stay behind
        // and are resolved below.
        auto level = std::make_unique<TankUpgradeRecord>(setting);
        for (const AbilityTypes kind : setting.abilities) {
            const AbilityRecord* ability = DBManager::abilityTable().GetRecordByType(kind);
            // One unknown kind stops the whole load, so no level exists with part of its abilities
            // missing.
            if (!ability) throw ContentError(fmt::format("Tank upgrade {} has an unknown ability", setting.id));
            level->activeAbilitySettings.push_back(ability->activeAbilitySettings.get());
        }
        AddRecord(std::move(level));
    }
    // Runs after the last `AddRecord`; a record added later would not be found by tank.
    for (const TankUpgradeRecord& level : Records()) _levelsByTank[level.idTank].push_back(&level);
    // `GetTankUpgradeRecordByTankAndLevel` searches by halves and other methods take the front as
    // the lowest level, so both depend on this order. Records of equal level keep their loading
    // order.
    for (auto& [idTank, levels] : _levelsByTank) std::ranges::stable_sort(levels, {}, &TankUpgradeRecord::upgradeLevel);
}

const std::vector<const TankUpgradeRecord*>& TankUpgradeTable::GetAllUpgradesForTank(int idTank) const {
    // The method returns a reference, so an unknown tank needs an empty list that outlives the
    // call.
    static const std::vector<const TankUpgradeRecord*> none;
    const auto found = _levelsByTank.find(idTank);
    return found == _levelsByTank.end() ? none : found->second;
}

const TankUpgradeRecord* TankUpgradeTable::GetCurrentTankUpgradeRecord(int idTank) const {
    const auto& levels = GetAllUpgradesForTank(idTank);
    if (levels.empty()) return nullptr;
    // The first gap ends the run: with levels 0, 1 and 3 owned and 2 missing, this finds level 2
    // and the result is level 1.
    const auto firstMissing = std::ranges::find_if_not(levels, IsOwned);
    return firstMissing == levels.begin() ? levels.front() : *std::prev(firstMissing);
}

const TankUpgradeRecord* TankUpgradeTable::GetNextTankUpgradeRecord(int idTank) const {
    const TankUpgradeRecord* current = GetCurrentTankUpgradeRecord(idTank);
    // Asks for exactly one level more, so a gap in the numbering gives null just as the top level
    // does.
    return current ? GetTankUpgradeRecordByTankAndLevel(idTank, current->upgradeLevel + 1, false) : nullptr;
}

const TankUpgradeRecord* TankUpgradeTable::GetPrevTankUpgradeRecord(int idTank) const {
    const TankUpgradeRecord* current = GetCurrentTankUpgradeRecord(idTank);
    return current ? GetTankUpgradeRecordByTankAndLevel(idTank, current->upgradeLevel - 1, false) : nullptr;
}

const TankUpgradeRecord* TankUpgradeTable::GetUpgradeToBuy(int idTank) const {
    // For a tank that is not owned, the current level is its lowest one, which is the one that
    // unlocks it.
    return IsTankOwned(idTank) ? GetNextTankUpgradeRecord(idTank) : GetCurrentTankUpgradeRecord(idTank);
}

const TankUpgradeRecord* TankUpgradeTable::GetTankUpgradeRecordByTankAndLevel(int idTank, int upgradeLevel,
                                                                              bool findLowLevel) const {
    const auto& levels = GetAllUpgradesForTank(idTank);
    // Finds the first level not below the one asked for. With levels 2, 3 and 5, asking for 4
    // lands on 5: that gives null, or level 3 with `findLowLevel`. Asking for 1 lands on the
    // front, which has nothing before it, so `findLowLevel` gives level 2.
    const auto found = std::ranges::lower_bound(levels, upgradeLevel, {}, &TankUpgradeRecord::upgradeLevel);
    if (found != levels.end() && (*found)->upgradeLevel == upgradeLevel) return *found;
    if (!findLowLevel || levels.empty()) return nullptr;
    return found == levels.begin() ? levels.front() : *std::prev(found);
}

const TankUpgradeRecord* TankUpgradeTable::GetRecordByItemId(int idItem) const {
    return FindFirst([&](const auto& level) { return level.idItem == idItem; });
}

bool TankUpgradeTable::IsTankOwned(int idTank) const {
    const auto& levels = GetAllUpgradesForTank(idTank);
    // The lowest level alone decides; owning a higher one without it does not count.
    return !levels.empty() && IsOwned(levels.front());
}

std::vector<int> TankUpgradeTable::GetAllUserTankUpgrades(bool isFirstTutorialBattle) const {
    // Answers without looking at the inventory or the tank table.
    if (isFirstTutorialBattle) return {StartTankUpgradeId};
    std::vector<int> ids;
    for (const TankRecord& tank : DBManager::tankTable().Records()) {
        // Wants level 0 exactly. A tank without one gives null, which `IsOwned` turns down, even
        // if its lowest level is owned.
        const TankUpgradeRecord* first = GetTankUpgradeRecordByTankAndLevel(tank.id, 0, false);
        if (tank.idTankPlaceType == TankPlaceTypes::Hangar && IsOwned(first)) ids.push_back(first->id);
    }
    return ids;
}

bool TankUpgradeTable::CanUpgradeAnyTank() const {
    return std::ranges::any_of(DBManager::tankTable().Records(), [this](const TankRecord& tank) {
        const TankUpgradeRecord* level = GetUpgradeToBuy(tank.id);
        if (!level || !UserDBManager::user().CanBuy(level->idItem)) return false;
        const ItemRecord& price = *DBManager::itemTable().GetRecordById(level->idItem);
        // The price belongs to the level's item, but the cards are counted under the tank's item.
        const int cards = UserDBManager::userInventory().GetItemCount(tank.idItem);
        const bool paidInMoney = price.idMoneyType == MoneyType::Coins || price.idMoneyType == MoneyType::Gems;
        // The test for at least one card matters when `cardCost` is 0: a tank without cards does
        // not count even then.
        return paidInMoney && cards > 0 && cards >= price.cardCost;
    });
}

TankUpgradeRewardTable::TankUpgradeRewardTable() : TypedTable("TankUpgradeReward") {
    for (const auto& setting : ReadRecords<TankUpgradeRewardSetting>("Settings/DB/TankUpgradeRewards")) {
        for (std::size_t rarity = 0; rarity < setting.addExp.size(); ++rarity) {
            // A rarity that earns neither gets no record. Experience of 10, 0, 5, 0 with no skill
            // points makes two records, for slots 0 and 2.
            if (setting.addExp[rarity] <= 0 && setting.addSkillPoints[rarity] <= 0) continue;
            auto reward = std::make_unique<TankUpgradeRewardRecord>();
            reward->id = Count() + 1;
            reward->idItemRarity = static_cast<ItemRarity>(rarity);
            reward->upgradeLevel = setting.upgradeLevel;
            reward->addExp = setting.addExp[rarity];
            reward->addSkillPoints = setting.addSkillPoints[rarity];
            AddRecord(std::move(reward));
        }
    }
}

const TankUpgradeRewardRecord* TankUpgradeRewardTable::GetRecordByType(ItemRarity itemRarity, int upgradeLevel) const {
    return FindFirst(
        [&](const auto& reward) { return reward.idItemRarity == itemRarity && reward.upgradeLevel == upgradeLevel; });
}

TankUpgradeAbilityTable::TankUpgradeAbilityTable() : TypedTable("TankUpgradeAbility") {
    for (const TankUpgradeRecord& level : DBManager::tankUpgradeTable().Records()) {
        for (const ActiveAbilitySettings* ability : level.activeAbilitySettings) {
            auto link = std::make_unique<TankUpgradeAbilityRecord>();
            // Numbered in loading order, so an ability added to an early level shifts the ids
            // after it.
            link->id = Count() + 1;
            link->idTankUpgrade = level.id;
            link->idAbility = ability->id;
            AddRecord(std::move(link));
        }
    }
}

}  // namespace Quorval
