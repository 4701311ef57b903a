/*
 * Keeps a short history of used tanks, from which GetTanks counts how often each one occurs. A
 * tank used several times has several rows, and the oldest row makes way for a new one when the
 * history is full.
 */
#include "game/data/playerdb/UserPreferredTankTable.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"

namespace Quorval {

std::vector<DBFieldInfo> UserPreferredTankRecord::Columns() {
    return {Column("idTank", &UserPreferredTankRecord::idTank)};
}

UserPreferredTankTable::UserPreferredTankTable(SQLiteDB2& database) : PlayerTable(database, "UserPreferredTank") {
    notStoreOnServer = true;
}

void UserPreferredTankTable::ApplyTank(int idTankUpgrade) {
    UserDBManager::Transact([&] {
        while (Count() >= MaxTankCount) RemoveFirstTank();
        if (const TankUpgradeRecord* upgrade = DBManager::tankUpgradeTable().GetRecordById(idTankUpgrade)) {
            UserPreferredTankRecord& record = MakeNewObject();
            record.idTank = upgrade->idTank;
            record.Save();
        }
    });
}

void UserPreferredTankTable::RemoveFirstTank() {
    // Index 0 is taken as the oldest row; on an empty table nothing happens.
    if (UserPreferredTankRecord* oldest = GetRecordByIndex(0)) oldest->Delete();
}

std::vector<UserPreferredTankTable::TankUse> UserPreferredTankTable::GetTanks() const {
    std::vector<TankUse> tanks;
    for (const UserPreferredTankRecord& record : Records()) {
        auto use = std::ranges::find(tanks, record.idTank, &TankUse::idTank);
        // Inserting at the end keeps first-appearance order: tanks 5, 7, 5 give 5 twice, then 7
        // once. The iterator is renewed because the insertion may move the storage.
        if (use == tanks.end()) use = tanks.insert(use, {record.idTank, 0});
        ++use->count;
    }
    return tanks;
}

}  // namespace Quorval
