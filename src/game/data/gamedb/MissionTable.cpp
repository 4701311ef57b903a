/*
 * Loads mission groups, missions, their targets and their rewards, four tables tied together by
 * ids. A mission is drawn from its group by weight, and its id then leads to its targets and,
 * together with a player rank, to its reward chest. None of these queries changes a table or
 * remembers what was drawn, so the same mission can come up again.
 */
#include "game/data/gamedb/MissionTable.h"

#include "game/data/gamedb/RecordFiles.h"
#include "game/data/gamedb/WeightedDraw.h"

namespace Quorval {

void MissionGroupRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("code", code);
    fields.Required("missionPeriodType", idMissionPeriodType);
}

MissionGroupTable::MissionGroupTable() : TypedTable("MissionGroup") {
    AddRecords<MissionGroupRecord>(*this, "Settings/DB/MissionGroups");
}

void MissionRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("missionGroup", idMissionGroup);
    fields.Required("code", code);
    fields.Required("missionName", name);
    fields.Required("description", description);
    fields.Required("weight", weight);
}

MissionTable::MissionTable() : TypedTable("Mission") {
    AddRecords<MissionRecord>(*this, "Settings/DB/Missions");
}

const MissionRecord* MissionTable::GetRandomRecordByGroup(int idMissionGroup) const {
    const auto missions = FindAll([&](const auto& mission) { return mission.idMissionGroup == idMissionGroup; });
    const auto* drawn = DrawWeighted(missions, &MissionRecord::weight, URandom::core());
    // The draw gives a pointer to an element of `missions`, which is itself a pointer to a record.
    // It is unpacked here because the list ends with this call, while the record lives on in the
    // table.
    return drawn ? *drawn : nullptr;
}

void MissionTargetRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("missionTargetType", idMissionTargetType);
    fields.Required("mission", idMission);
    fields.Required("description", description);
    fields.Required("param", param);
}

MissionTargetTable::MissionTargetTable() : TypedTable("MissionTarget") {
    AddRecords<MissionTargetRecord>(*this, "Settings/DB/MissionTargets");
}

// A mission may have several targets; one without any gives an empty list.
std::vector<const MissionTargetRecord*> MissionTargetTable::GetMissionTargets(int idMission) const {
    return FindAll([&](const auto& target) { return target.idMission == idMission; });
}

void MissionRewardRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("mission", idMission);
    fields.Required("idChest", idChest);
    fields.Required("idPlayerRank", idPlayerRank);
}

MissionRewardTable::MissionRewardTable() : TypedTable("MissionReward") {
    AddRecords<MissionRewardRecord>(*this, "Settings/DB/MissionRewards");
}

// The rank must match exactly. A reward set for rank 2 is not found for rank 3, so each rank that
// should pay needs its own record, and the result is null otherwise.
const MissionRewardRecord* MissionRewardTable::GetReward(int idMission, int idPlayerRank) const {
    return FindFirst(
        [&](const auto& reward) { return reward.idMission == idMission && reward.idPlayerRank == idPlayerRank; });
}

}  // namespace Quorval
