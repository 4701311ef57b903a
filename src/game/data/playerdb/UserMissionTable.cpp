/*
 * Hands out missions by group, tells from the stored progress whether they are complete, and
 * replaces a daily one when its reward is taken. A mission is one record here plus a progress
 * record for each target in the target table, and both are created and deleted together in a
 * transaction. Reaching the last target leads, after the commit and on the next frame, to a
 * closing date on the record. The reward does not wait for that date, as it depends on the
 * progress alone.
 */
#include "game/data/playerdb/UserMissionTable.h"

#include "engine/core/Clock.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/MissionTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserMissionTargetTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/core/App.h"

namespace Quorval {
namespace {

// A progress record whose target is unknown or belongs to another mission blocks completion. With
// no progress records at all the result is true, as std::ranges::all_of is for an empty range.
bool AreTargetsReached(int idMission) {
    const auto progress = UserDBManager::userMissionTargetTable().GetMissionTargets(idMission);
    return std::ranges::all_of(progress, [idMission](const UserMissionTargetRecord* record) {
        const MissionTargetRecord* target = DBManager::missionTargetTable().GetRecordById(record->idMissionTarget);
        return target && target->idMission == idMission && record->completeParam >= target->param;
    });
}

// Carries the id rather than a record, since the record may be deleted during the wait.
Routine CompleteOnNextFrame(int idMission) {
    co_await NextFrame();
    // Meanwhile the reward may have been taken and the same mission drawn again.
    if (AreTargetsReached(idMission)) UserDBManager::userMissionTable().MissionComplete(idMission);
}

}  // namespace

std::vector<DBFieldInfo> UserMissionRecord::Columns() {
    // The closing date is stored under "endBegin", which differs from the field's name; changing
    // that string changes the stored column.
    return {Column("idGroup", &UserMissionRecord::idGroup), Column("idMission", &UserMissionRecord::idMission),
            Column("dateBegin", &UserMissionRecord::dateBegin), Column("endBegin", &UserMissionRecord::dateEnd)};
}

void UserMissionRecord::CloseMission() {
    // A default DateTime marks an open mission, so a second call keeps the first closing time.
    if (dateEnd == DateTime{}) Change([&] { dateEnd = Clock::Now(); });
}

// Does not look for a mission that the group already has; the caller removes the old one first to
// keep one per group.
bool UserMissionTable::AddMissionFromGroup(int idMissionGroup, DateTime start) {
    const MissionRecord* mission = DBManager::missionTable().GetRandomRecordByGroup(idMissionGroup);
    return mission && UserDBManager::Transact([&] {
               UserMissionRecord& record = MakeNewObject();
               record.idGroup = idMissionGroup;
               record.idMission = mission->id;
               record.dateBegin = start;
               record.Save();
               for (const MissionTargetRecord* target :
                    DBManager::missionTargetTable().GetMissionTargets(mission->id)) {
                   UserDBManager::userMissionTargetTable().AddTargetToMission(mission->id, *target);
               }
           });
}

UserMissionRecord* UserMissionTable::GetRecordByGroup(int idMissionGroup) const {
    return FindFirst([&](const UserMissionRecord& record) { return record.idGroup == idMissionGroup; });
}

UserMissionRecord* UserMissionTable::GetRecordByIdMission(int idMission) const {
    return FindFirst([&](const UserMissionRecord& record) { return record.idMission == idMission; });
}

// Null both when the group has no record and when the game data lacks its mission.
const MissionRecord* UserMissionTable::GetMissionByGroup(int idMissionGroup) const {
    const UserMissionRecord* record = GetRecordByGroup(idMissionGroup);
    return record ? DBManager::missionTable().GetRecordById(record->idMission) : nullptr;
}

bool UserMissionTable::IsMissionActive(int idMission) const {
    const UserMissionRecord* record = GetRecordByIdMission(idMission);
    const DateTime now = Clock::Now();
    // Still open at the closing instant itself.
    return record && now >= record->dateBegin && (record->dateEnd == DateTime{} || now <= record->dateEnd);
}

bool UserMissionTable::IsMissionActiveByGroup(int idMissionGroup) const {
    const UserMissionRecord* record = GetRecordByGroup(idMissionGroup);
    return record && IsMissionActive(record->idMission);
}

// Looks at neither date, so it can be true before the routine has closed the mission.
bool UserMissionTable::IsMissionCompleteByGroup(int idMissionGroup) const {
    const MissionRecord* mission = GetMissionByGroup(idMissionGroup);
    return mission && AreTargetsReached(mission->id);
}

// At 21:30 a mission that begins at midnight gives 2:30. A group without a mission gives zero.
TimeSpan UserMissionTable::GetTimeToNextMission(int idMissionGroup) const {
    const UserMissionRecord* record = GetRecordByGroup(idMissionGroup);
    return record ? record->dateBegin - Clock::Now() : TimeSpan{};
}

void UserMissionTable::CheckForComplete(int idMission) {
    if (!AreTargetsReached(idMission)) return;
    // Waiting for the commit keeps progress that is rolled back from closing the mission.
    UserDBManager::AfterCommit([idMission] { App::Instance->Run(CompleteOnNextFrame(idMission)); });
}

// Does not test the targets itself; CompleteOnNextFrame does so just before the call.
void UserMissionTable::MissionComplete(int idMission) {
    if (UserMissionRecord* record = GetRecordByIdMission(idMission)) record->CloseMission();
}

int UserMissionTable::ViewRewardIdChest(int idMissionGroup) const {
    const MissionRecord* mission = GetMissionByGroup(idMissionGroup);
    if (!mission) return 0;

    const int rank = UserDBManager::user().Current().playerLevel;
    const MissionRewardRecord* reward = DBManager::missionRewardTable().GetReward(mission->id, rank);
    return reward ? reward->idChest : 0;
}

int UserMissionTable::TakeRewardIdChest(int idMissionGroup) {
    if (!IsMissionCompleteByGroup(idMissionGroup)) return 0;

    // The chest must be looked up before the transaction, which replaces the mission it is derived
    // from.
    const int idChest = ViewRewardIdChest(idMissionGroup);
    const MissionGroupRecord* group = DBManager::missionGroupTable().GetRecordById(idMissionGroup);
    if (!group || group->idMissionPeriodType != MissionPeriodTypes::Daily) return idChest;

    // The record exists here, because the completion test above fails for a group without one.
    const UserMissionRecord& finished = *GetRecordByGroup(idMissionGroup);
    const DateTime now = Clock::Now();
    // One daily mission per day: begun on the 4th and claimed that evening, the next starts at
    // 0:00 on the 5th; claimed on the 6th, it starts at once.
    const DateTime nextStart = finished.dateBegin.Date() == now.Date() ? now.Date() + TimeSpan::FromDays(1) : now;
    UserDBManager::Transact([&] {
        // Removal comes first because the draw may pick the same mission again, and progress is
        // deleted by mission id, which would take the new records too.
        RemoveRecord(finished.id, finished.idMission);
        AddMissionFromGroup(idMissionGroup, nextStart);
    });
    return idChest;
}

// Takes both ids by value, so a caller may pass fields of the very record that is deleted.
void UserMissionTable::RemoveRecord(int id, int idMission) {
    UserDBManager::Transact([&] {
        for (auto* progress : UserDBManager::userMissionTargetTable().GetMissionTargets(idMission)) progress->Delete();
        DeleteObject(id);
    });
}

}  // namespace Quorval
