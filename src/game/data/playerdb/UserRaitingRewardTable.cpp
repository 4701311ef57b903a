/*
 * Records which rating rewards the player has reached and which are collected. Reaching a reward
 * creates a row with its id, and collecting it sets the flag on that row, so a missing row means
 * not reached.
 */
#include "game/data/playerdb/UserRaitingRewardTable.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/RaitingRewardTable.h"

namespace Quorval {

std::vector<DBFieldInfo> UserRaitingRewardRecord::Columns() {
    return {Column("getReward", &UserRaitingRewardRecord::getReward)};
}

void UserRaitingRewardTable::CheckRaiting(int raiting) {
    for (const RaitingRewardRecord& reward : DBManager::raitingRewardTable().Records()) {
        // With rewards at 100, 200 and 300, a rating of 200 adds the first two. Calling this again
        // is harmless because Add skips rows that exist.
        if (reward.raiting <= raiting) Add(reward.id);
    }
}

UserRaitingRewardTable::RaitingRewardStates UserRaitingRewardTable::GetState(int idRaitingReward) const {
    const UserRaitingRewardRecord* record = GetObjectById(idRaitingReward);
    if (!record) return RaitingRewardStates::NotFound;
    return record->getReward ? RaitingRewardStates::Complete : RaitingRewardStates::NotComplete;
}

void UserRaitingRewardTable::Add(int idRaitingReward) {
    // Leaving an existing row alone keeps a collected reward from becoming collectable again.
    if (idRaitingReward <= 0 || GetObjectById(idRaitingReward)) return;
    if (DBManager::raitingRewardTable().GetRecordById(idRaitingReward)) MakeNewObject(idRaitingReward).Save();
}

void UserRaitingRewardTable::Complete(int idRaitingReward) {
    // A reward that has not been reached has no row and stays that way.
    if (UserRaitingRewardRecord* record = GetObjectById(idRaitingReward)) {
        record->Change([&] { record->getReward = true; });
    }
}

bool UserRaitingRewardTable::CanGetAnyReward() const {
    // Rows exist just for reached rewards, so one uncollected row is enough.
    return FindFirst([](const UserRaitingRewardRecord& record) { return !record.getReward; }) != nullptr;
}

}  // namespace Quorval
