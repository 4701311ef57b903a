/*
 * Keeps how many of each item the player holds and carries out what a change of that number brings
 * about. Adding and removing run in a transaction: the new count is saved first, then the crew
 * size, the skill trees that follow their branch, or the unlocking of a tank. These follow-ups can
 * add or remove items in turn, so control may pass through the same methods again. Lookups go
 * through an index from item id to record id that is checked on use. The user table must be loaded
 * before this one finishes loading.
 */
#include "game/data/playerdb/UserInventoryTable.h"

#include <cctype>
#include <utility>

#include "engine/core/EnumName.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/data/gamedb/SkillParam.h"
#include "game/data/gamedb/SkillTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserTable.h"

namespace Quorval {
namespace {

/// Whether the tree's level counts towards the lowest level of a branch.
bool LeadsBranch(const SkillTreeRecord* tree) {
    // A tree that follows the minimum must not feed it, or its own old level would hold the result
    // down.
    return tree && !tree->useMinBrachValue && tree->idTankType != TankTypes::All;
}

// "AB12" gives "AB"; a code that starts with a digit gives an empty string.
std::string LeadingLetters(const std::string& code) {
    // The letter is taken as unsigned char because std::isalpha is undefined for negative values
    // other than EOF.
    return {code.begin(), std::ranges::find_if_not(code, [](unsigned char letter) { return std::isalpha(letter); })};
}

void ChangeCrew(int change) {
    UserRecord& user = UserDBManager::user().Current();
    user.Change([&] { AddSaturating(user.tankCrew, change); });
}

// Null when either the upgrade or its tank is unknown, so callers need only one test.
const TankRecord* TankOfUpgrade(int idTankUpgrade) {
    const TankUpgradeRecord* upgrade = DBManager::tankUpgradeTable().GetRecordById(idTankUpgrade);
    return upgrade ? DBManager::tankTable().GetRecordById(upgrade->idTank) : nullptr;
}

/// Each class in the line-up meets one condition, however many tanks of it there are.
bool MeetsConditions(int idSkillTree, const std::vector<int>& idTankUpgrades) {
    std::vector<TankTypes> unused;
    for (const int idTankUpgrade : idTankUpgrades) {
        const TankRecord* tank = TankOfUpgrade(idTankUpgrade);
        if (tank && tank->idTankType != TankTypes::All) unused.push_back(tank->idTankType);
    }
    for (const auto* condition : DBManager::skillTreeConditionTable().GetRecordsByIdSkillTree(idSkillTree)) {
        // std::erase drops all tanks of the class at once. With two Light tanks and one MBT,
        // conditions for Light and MBT hold, but two conditions for Light fail, as the first has
        // used up both tanks. A tree without conditions passes.
        if (std::erase(unused, condition->idTankType) == 0) return false;
    }
    return true;
}

}  // namespace

std::vector<DBFieldInfo> UserInventoryRecord::Columns() {
    return {Column("itemId", &UserInventoryRecord::itemId), Column("itemCount", &UserInventoryRecord::itemCount)};
}

// Also brings following trees into line when their stored level differs from the lowest level of
// the branch.
void UserInventoryTable::OnLoadDataFromDiskComplete(bool) {
    UserRecord& user = UserDBManager::user().Current();
    user.Change([&] { user.firstInitInventoryDone = true; });
    RefreshBranchSkills(IncomeItemReasons::RefreshBrachSkills);
}

// Builds the index as records arrive. A record whose item is not set is left out; RecordOf enters
// its new record itself.
DBRecord* UserInventoryTable::AddRecord(std::unique_ptr<DBRecord> record) {
    auto* added = static_cast<UserInventoryRecord*>(PlayerTable::AddRecord(std::move(record)));
    // Of two stored records for one item, the first counts.
    if (added && added->itemId > 0 && !GetObjectByItemId(added->itemId)) _userInventoryDict[added->itemId] = added->id;
    return added;
}

void UserInventoryTable::DeleteAll() {
    PlayerTable::DeleteAll();
    // The exchange empties the index and gives the old entries to the undo step, so a rollback
    // restores them.
    _database.OnRollback([this, before = std::exchange(_userInventoryDict, {})] { _userInventoryDict = before; });
}

// RecordOf registers no undo step for its entry, so after a rollback an entry can name a missing
// record, or an id that now belongs to another item. Comparing the item ids turns both cases into
// null.
UserInventoryRecord* UserInventoryTable::GetObjectByItemId(int itemId) const {
    const auto found = _userInventoryDict.find(itemId);
    UserInventoryRecord* record = found == _userInventoryDict.end() ? nullptr : GetObjectById(found->second);
    return record && record->itemId == itemId ? record : nullptr;
}

int UserInventoryTable::GetItemCount(int itemId) const {
    const UserInventoryRecord* record = GetObjectByItemId(itemId);
    return record ? record->itemCount : 0;
}

// A new record starts with count 0 and is not saved here; the caller changes it and saves.
UserInventoryRecord& UserInventoryTable::RecordOf(int itemId) {
    if (UserInventoryRecord* record = GetObjectByItemId(itemId)) return *record;

    UserInventoryRecord& record = MakeNewObject();
    record.itemId = itemId;
    _userInventoryDict[itemId] = record.id;
    return record;
}

// A count of 0 is accepted and can create a record, for which HasItem is still false.
void UserInventoryTable::AddItem(int itemId, int count, IncomeItemReasons reason) {
    const ItemRecord* item = DBManager::itemTable().GetRecordById(itemId);
    if (!item || itemId <= 0 || count < 0) return;

    UserDBManager::Transact([&] {
        UserInventoryRecord& record = RecordOf(itemId);
        AddSaturating(record.itemCount, count);
        record.Save();

        if (item->idItemType == ItemType::TankCrew) ChangeCrew(1);
        // Must come after the count has changed: OnSkillAdded reads the new level for the branch
        // minimum and for its event.
        if (item->idItemType == ItemType::Skill) OnSkillAdded(*item, reason);
        if (item->idItemType == ItemType::TankCard) OnCardsAdded(*item, count, reason);
    });
}

void UserInventoryTable::RemoveItem(int itemId, int count) {
    UserInventoryRecord* record = GetObjectByItemId(itemId);
    if (!record || count < 0) return;

    UserDBManager::Transact([&] {
        // Removing 8 from 5 leaves 0, not -3. The record stays in the table with that count.
        record->itemCount -= std::min(count, record->itemCount);
        record->Save();

        const ItemRecord* item = DBManager::itemTable().GetRecordById(itemId);
        // A plain return still commits, so the removal stands for an item that the game data does
        // not know.
        if (!item) return;
        if (item->idItemType == ItemType::TankCrew) ChangeCrew(-1);
        // Losing a level of a leading tree can lower the minimum. The refresh then calls
        // RemoveItem for following trees, which fail this test, so the recursion ends there.
        if (item->idItemType == ItemType::Skill && LeadsBranch(DBManager::skillTreeTable().GetRecordByIdItem(itemId))) {
            RefreshBranchSkills(IncomeItemReasons::RefreshBrachSkills);
        }
    });
}

void UserInventoryTable::OnSkillAdded(const ItemRecord& item, IncomeItemReasons reason) {
    const SkillTreeRecord* tree = DBManager::skillTreeTable().GetRecordByIdItem(item.id);
    if (!tree) return;

    if (LeadsBranch(tree)) RefreshBranchSkills(reason);
    // The level is read now and copied, so subscribers get this value although they run after the
    // commit.
    UserDBManager::Raise(UserEvents::Get().onAddSkill, item.name, LeadingLetters(tree->code), GetItemCount(item.id));
}

void UserInventoryTable::OnCardsAdded(const ItemRecord& item, int count, IncomeItemReasons reason) {
    const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(item.id);
    if (!tank) return;

    UserDBManager::Raise(UserEvents::Get().onAddTankCard, tank->tankName, count, std::string(EnumName(reason)));
    // The card cost is not compared here, unlike in CheckTankCards; the result of BuyItem in
    // TryUnlock decides.
    const TankUpgradeRecord* upgrade = DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(tank->id);
    if (upgrade && !HasItem(upgrade->idItem)) TryUnlock(*tank, upgrade->idItem);
}

void UserInventoryTable::CheckTankCards() {
    for (const TankRecord& tank : DBManager::tankTable().Records()) {
        const TankUpgradeRecord* upgrade = DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(tank.id);
        if (!upgrade || upgrade->upgradeLevel > 0 || HasItem(upgrade->idItem)) continue;

        const ItemRecord* item = DBManager::itemTable().GetRecordById(upgrade->idItem);
        // A cost of 0 is ruled out because even a player with no cards would meet it. At a cost of
        // 10, 9 cards are passed over and 10 lead to an attempt.
        if (item && item->cardCost != 0 && GetItemCount(tank.idItem) >= item->cardCost) TryUnlock(tank, item->id);
    }
}

void UserInventoryTable::TryUnlock(const TankRecord& tank, int idFirstLevelItem) {
    if (!UserDBManager::user().BuyItem(idFirstLevelItem, OutcomeMoneyReasons::None)) return;

    // The list is not stored in the file, so it needs its own undo step. The copy must be taken
    // before push_back, or a rollback would keep the new tank.
    _database.OnRollback([this, before = newTankList] { newTankList = before; });
    newTankList.push_back(tank.id);
    UserDBManager::Raise(onNewTankListUpdate);
    UserDBManager::Raise(UserEvents::Get().onNewTankAdd, tank.tankName);
}

int UserInventoryTable::GetCardCountForIdTank(int idTank) const {
    const TankRecord* tank = DBManager::tankTable().GetRecordById(idTank);
    return tank ? GetItemCount(tank->idItem) : 0;
}

// Cards belong to the tank, so all upgrades of one tank give the same number.
int UserInventoryTable::GetCardCountForIdTankUpgrade(int idTankUpgrade) const {
    const TankRecord* tank = TankOfUpgrade(idTankUpgrade);
    return tank ? GetItemCount(tank->idItem) : 0;
}

// Following trees count too: leading trees at 2 and 3 with a follower at 2 give 7.
int UserInventoryTable::GetSkillCount(TankTypes tankType) const {
    int levels = 0;
    for (const SkillTreeRecord& tree : DBManager::skillTreeTable().Records()) {
        if (tree.idTankType == tankType) AddSaturating(levels, GetItemCount(tree.idItem));
    }
    return levels;
}

int UserInventoryTable::GetMinSkillCountByTankType(TankTypes tankType) const {
    std::optional<int> lowest;
    for (const SkillTreeRecord& tree : DBManager::skillTreeTable().Records()) {
        if (tree.idTankType != tankType || tree.useMinBrachValue) continue;
        const int level = GetItemCount(tree.idItem);
        // The first tree seeds the minimum and later ones can only lower it: 3, 1, 2 gives 1. A
        // tree not yet learned counts as 0.
        lowest = std::min(lowest.value_or(level), level);
    }
    return lowest.value_or(-1);
}

void UserInventoryTable::SetBrachSkillValue(TankTypes tankType, int count, IncomeItemReasons reason) {
    for (const SkillTreeRecord& tree : DBManager::skillTreeTable().Records()) {
        if (tree.idTankType != tankType || !tree.useMinBrachValue) continue;
        // Computed in 64 bits because a target of -1 against the largest int level gives a
        // difference whose negation no longer fits an int.
        const std::int64_t missing = std::int64_t{count} - GetItemCount(tree.idItem);
        if (missing > 0) AddItem(tree.idItem, Saturate(missing), reason);
        // A target of 2 against level 5 removes 3. For a branch without leading trees the target
        // is -1, and RemoveItem stops at 0.
        if (missing < 0) RemoveItem(tree.idItem, Saturate(-missing));
    }
}

// TankTypes::All is left out because its trees belong to no single branch.
void UserInventoryTable::RefreshBranchSkills(IncomeItemReasons reason) {
    for (const TankTypes branch : {TankTypes::MBT, TankTypes::Light, TankTypes::TankDestroyer}) {
        SetBrachSkillValue(branch, GetMinSkillCountByTankType(branch), reason);
    }
}

// Trees whose record has dropped to level 0 are left out. The result can be passed to
// GetActiveSkillsByTankType.
std::vector<SkillTreeParam> UserInventoryTable::GetActiveSkillTrees() const {
    std::vector<SkillTreeParam> trees;
    for (const SkillTreeRecord& tree : DBManager::skillTreeTable().Records()) {
        if (const int level = GetItemCount(tree.idItem); level > 0) trees.emplace_back(tree.id, level);
    }
    return trees;
}

std::vector<SkillParam> UserInventoryTable::GetActiveSkillsByTankType(TankTypes tankType,
                                                                      const std::vector<SkillTreeParam>& trees,
                                                                      const std::vector<int>& idTankUpgrades) const {
    std::vector<SkillParam> effects;
    for (const SkillTreeParam& learned : trees) {
        // The list may come from another player, whose trees this game need not know.
        const SkillTreeRecord* tree = DBManager::skillTreeTable().GetRecordById(learned.idSkillTree);
        if (!tree || (tree->idTankType != TankTypes::All && tree->idTankType != tankType)) continue;
        if (!MeetsConditions(tree->id, idTankUpgrades)) continue;

        for (const SkillRecord* skill : DBManager::skillTable().GetRecordsBySkillTree(tree->id)) {
            // The level comes from the list passed in, not from this inventory, so the method also
            // works for another player's skills.
            effects.emplace_back(*skill, learned.level);
        }
    }
    return effects;
}

}  // namespace Quorval
