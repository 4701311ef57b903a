#pragma once

#include "game/data/storage/WriteableDBTable2.h"
#include "game/data/types/MissionTypes.h"

namespace Quorval {

struct MissionTargetRecord;

struct UserMissionTargetRecord : WriteableDBRecord {
    int idMission = 0;
    int idMissionTarget = 0;
    /// Never above the target's `param`.
    int completeParam = 0;
    MissionTargetTypes targetType = MissionTargetTypes::PlayRound;

    static std::vector<DBFieldInfo> Columns();
};

/// The player's progress towards each target of each mission.
class UserMissionTargetTable : public PlayerTable<UserMissionTargetRecord> {
public:
    explicit UserMissionTargetTable(SQLiteDB2& database) : PlayerTable(database, "UserMissionTarget") {}

    void AddTargetToMission(int idMission, const MissionTargetRecord& target);
    std::vector<UserMissionTargetRecord*> GetMissionTargets(int idMission) const;
    /// Advances the targets of that type in all active missions.
    void AddTargetType(MissionTargetTypes type, int count);
};

}  // namespace Quorval
