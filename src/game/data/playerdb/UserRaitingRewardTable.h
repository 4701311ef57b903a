#pragma once

#include "game/data/storage/WriteableDBTable2.h"

namespace Quorval {

/// A reward of the trophy road that the player has reached. Its id is that of the `RaitingRewardRecord`.
struct UserRaitingRewardRecord : WriteableDBRecord {
    /// It has been collected.
    bool getReward = false;

    static std::vector<DBFieldInfo> Columns();
};

/// How far the player has come on the trophy road. A falling rating takes nothing back.
class UserRaitingRewardTable : public PlayerTable<UserRaitingRewardRecord> {
public:
    /// Not reached, waiting to be collected, collected.
    enum class RaitingRewardStates { NotFound, NotComplete, Complete };

    explicit UserRaitingRewardTable(SQLiteDB2& database) : PlayerTable(database, "UserRaitingReward") {}

    /// Marks every reward that this rating reaches.
    void CheckRaiting(int raiting);
    RaitingRewardStates GetState(int idRaitingReward) const;
    void Add(int idRaitingReward);
    /// Marks a reached reward as collected. Grant it in the same `UserDBManager::Transact`.
    void Complete(int idRaitingReward);
    bool CanGetAnyReward() const;
};

}  // namespace Quorval
