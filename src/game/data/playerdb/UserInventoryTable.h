#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Signal.h"
#include "game/data/storage/WriteableDBTable2.h"
#include "game/data/types/EconomyTypes.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

struct ItemRecord;
struct SkillParam;
struct SkillTreeParam;
struct TankRecord;

struct UserInventoryRecord : WriteableDBRecord {
    int itemId = 0;
    /// Cards of a tank, 1 for an owned tank level, or the level of a skill tree.
    int itemCount = 0;

    static std::vector<DBFieldInfo> Columns();
};

/// What the player owns. Cards that arrive can unlock their tank, and skills keep the trees that follow their
/// branch at the branch's lowest level.
class UserInventoryTable : public PlayerTable<UserInventoryRecord> {
public:
    explicit UserInventoryTable(SQLiteDB2& database) : PlayerTable(database, "UserInventory") {}

    DBRecord* AddRecord(std::unique_ptr<DBRecord> record) override;
    void DeleteAll() override;

    /// Null for an item that the player has never owned.
    UserInventoryRecord* GetObjectByItemId(int itemId) const;
    int GetItemCount(int itemId) const;
    bool HasItem(int itemId) const { return GetItemCount(itemId) > 0; }
    /// An unknown item or a negative count is ignored.
    void AddItem(int itemId, int count, IncomeItemReasons reason);
    /// Removes no more than there is.
    void RemoveItem(int itemId, int count);

    int GetCardCountForIdTank(int idTank) const;
    int GetCardCountForIdTankUpgrade(int idTankUpgrade) const;
    /// Unlocks every tank whose cards suffice.
    void CheckTankCards();

    /// The levels of all trees of a branch together.
    int GetSkillCount(TankTypes tankType) const;
    /// The lowest level among the branch's trees that are bought; -1 when it has none.
    int GetMinSkillCountByTankType(TankTypes tankType) const;
    /// Sets the level of the trees that follow the branch.
    void SetBrachSkillValue(TankTypes tankType, int count, IncomeItemReasons reason);
    void RefreshBranchSkills(IncomeItemReasons reason);
    std::vector<SkillTreeParam> GetActiveSkillTrees() const;
    /// The effects of `trees` on a tank of that class, for a player whose line-up is `idTankUpgrades`.
    std::vector<SkillParam> GetActiveSkillsByTankType(TankTypes tankType, const std::vector<SkillTreeParam>& trees,
                                                      const std::vector<int>& idTankUpgrades) const;

    /// The ids of the tanks unlocked in this run. Screens take out those that the player has seen.
    std::vector<int> newTankList;
    Signal<> onNewTankListUpdate;

private:
    void OnLoadDataFromDiskComplete(bool reinit) override;
    UserInventoryRecord& RecordOf(int itemId);
    void OnSkillAdded(const ItemRecord& item, IncomeItemReasons reason);
    void OnCardsAdded(const ItemRecord& item, int count, IncomeItemReasons reason);
    void TryUnlock(const TankRecord& tank, int idFirstLevelItem);

    /// Item id to record id. An entry whose record has gone is simply not believed.
    std::unordered_map<int, int> _userInventoryDict;
};

}  // namespace Quorval
