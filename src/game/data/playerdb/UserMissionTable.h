#pragma once

#include "engine/core/DateTime.h"
#include "game/data/storage/WriteableDBTable2.h"

namespace Quorval {

struct MissionRecord;

/// A mission that has been handed to the player. Its dates are in local time.
struct UserMissionRecord : WriteableDBRecord {
    int idGroup = 0;
    int idMission = 0;
    DateTime dateBegin;
    /// Not set until the mission is complete.
    DateTime dateEnd;

    static std::vector<DBFieldInfo> Columns();

    void CloseMission();
};

/// The player's missions, one to a group: waiting, open, complete, and then replaced when the reward is taken.
class UserMissionTable : public PlayerTable<UserMissionRecord> {
public:
    /// The group that every player has a mission of.
    static constexpr int DailyGroup = 1;

    explicit UserMissionTable(SQLiteDB2& database) : PlayerTable(database, "UserMission") {}

    /// Draws a mission that begins at `start`. False when the group has none.
    bool AddMissionFromGroup(int idMissionGroup, DateTime start);
    const MissionRecord* GetMissionByGroup(int idMissionGroup) const;
    UserMissionRecord* GetRecordByIdMission(int idMission) const;
    /// Begun and not yet closed.
    bool IsMissionActive(int idMission) const;
    bool IsMissionActiveByGroup(int idMissionGroup) const;
    bool IsMissionCompleteByGroup(int idMissionGroup) const;
    /// Until the group's mission begins; negative once it has.
    TimeSpan GetTimeToNextMission(int idMissionGroup) const;

    /// Closes the mission on the next frame if all its targets are reached.
    void CheckForComplete(int idMission);
    void MissionComplete(int idMission);

    /// The chest that the group's mission pays at the player's rank, or 0.
    int ViewRewardIdChest(int idMissionGroup) const;
    /// Gives that chest's id and hands out the group's next mission; 0, with no change, for an unfinished mission.
    /// Open the chest in the same `UserDBManager::Transact`.
    int TakeRewardIdChest(int idMissionGroup);
    /// Deletes a mission record together with its progress.
    void RemoveRecord(int id, int idMission);

private:
    UserMissionRecord* GetRecordByGroup(int idMissionGroup) const;
};

}  // namespace Quorval
