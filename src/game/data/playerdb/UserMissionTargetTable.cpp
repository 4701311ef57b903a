/*
 * Keeps the player's progress on the targets of each mission. A row starts at zero when a target
 * is handed to a mission, and AddTargetType later counts progress into the rows of one target
 * type. The limit of a target comes from the game tables, while UserMissionTable decides whether a
 * mission is running and whether it is finished.
 */
#include "game/data/playerdb/UserMissionTargetTable.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/MissionTable.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserMissionTable.h"

namespace Quorval {

std::vector<DBFieldInfo> UserMissionTargetRecord::Columns() {
    return {
        Column("idMission", &UserMissionTargetRecord::idMission),
        Column("idMissionTarget", &UserMissionTargetRecord::idMissionTarget),
        Column("completeParam", &UserMissionTargetRecord::completeParam),
        Column("targetType", &UserMissionTargetRecord::targetType),
    };
}

void UserMissionTargetTable::AddTargetToMission(int idMission, const MissionTargetRecord& target) {
    UserMissionTargetRecord& record = MakeNewObject();
    record.idMission = idMission;
    record.idMissionTarget = target.id;
    // Copied into the row so that AddTargetType can match rows by type without looking up their
    // targets.
    record.targetType = target.idMissionTargetType;
    record.Save();
}

std::vector<UserMissionTargetRecord*> UserMissionTargetTable::GetMissionTargets(int idMission) const {
    return FindAll([&](const UserMissionTargetRecord& record) { return record.idMission == idMission; });
}

void UserMissionTargetTable::AddTargetType(MissionTargetTypes type, int count) {
    if (count <= 0) return;

    UserMissionTable& missions = UserDBManager::userMissionTable();
    UserDBManager::Transact([&] {
        for (UserMissionTargetRecord& record : Records()) {
            // Asked for each row in turn, so once a check below has ended a mission, its remaining
            // rows are passed over.
            if (record.targetType != type || !missions.IsMissionActive(record.idMission)) continue;

            AddSaturating(record.completeParam, count);
            if (const auto* target = DBManager::missionTargetTable().GetRecordById(record.idMissionTarget)) {
                // With 8 done, a count of 5 and a param of 10, the sum of 13 is cut to 10.
                record.completeParam = std::min(record.completeParam, target->param);
            }
            record.Save();
            // Comes after the new progress is stored, since the check has to count it.
            missions.CheckForComplete(record.idMission);
        }
    });
}

}  // namespace Quorval
