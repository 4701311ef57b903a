#pragma once

#include "game/data/storage/WriteableDBTable2.h"

namespace Quorval {

struct UserPreferredTankRecord : WriteableDBRecord {
    int idTank = 0;

    static std::vector<DBFieldInfo> Columns();
};

/// The last tanks that the player took into battle, oldest first.
class UserPreferredTankTable : public PlayerTable<UserPreferredTankRecord> {
public:
    static constexpr int MaxTankCount = 30;

    struct TankUse {
        int idTank = 0;
        int count = 0;

        bool operator==(const TankUse&) const = default;
    };

    explicit UserPreferredTankTable(SQLiteDB2& database);

    void ApplyTank(int idTankUpgrade);
    void RemoveFirstTank();
    /// In order of first appearance.
    std::vector<TankUse> GetTanks() const;
};

}  // namespace Quorval
