/*
 * Caches leaderboard places between reads so that a later read can tell how far each player has
 * moved. ApplyRaitings trims the fresh list, deletes the rows of players who are gone from it and
 * updates or creates the rest, all in one transaction. Rows are told apart by player and record
 * type together, so one player can stand in several lists.
 */
#include "game/data/playerdb/UserPlayersRaitingTable.h"

#include "engine/core/EnumName.h"
#include "engine/device/SignIn.h"
#include "game/data/playerdb/Saturate.h"
#include "game/data/playerdb/UserDBManager.h"

namespace Quorval {

std::vector<DBFieldInfo> UserPlayersRaitingRecord::Columns() {
    using Record = UserPlayersRaitingRecord;
    return {
        Column("recordType", &Record::recordType),
        Column("rank", &Record::rank),
        Column("raiting", &Record::raiting),
        Column("position", &Record::position),
        Column("deltaPosition", &Record::deltaPosition),
        Column("playerName", &Record::playerName),
        Column("playerId", &Record::playerId),
        Column("isFriend", &Record::isFriend),
    };
}

UserPlayersRaitingTable::UserPlayersRaitingTable(SQLiteDB2& database) : PlayerTable(database, "UserPlayersRaiting") {
    notStoreOnServer = true;
}

void UserPlayersRaitingTable::ApplyRaitings(const std::vector<LeaderboardInfo>& infos, PlayerRaitingRecordTypes type) {
    // A value without an enum name is refused before it can reach the table.
    if (EnumName(type).empty()) return;

    const std::string localUserId = Use<SignIn>().GamesService().LocalUserId();
    std::vector<LeaderboardInfo> kept = infos;
    std::erase_if(kept, [&](const LeaderboardInfo& info) {
        // Place 50 stays and place 51 goes, unless it belongs to the local user, who is kept at
        // any place.
        return info.position > MaxUserCount && info.playerId != localUserId;
    });
    // Looks at the trimmed list, so a player who slipped below the limit counts as gone too. An
    // empty list clears the rows of this type and leaves other types alone.
    const auto hasDroppedOut = [&](const UserPlayersRaitingRecord& record) {
        return record.recordType == type &&
               std::ranges::find(kept, record.playerId, &LeaderboardInfo::playerId) == kept.end();
    };

    UserDBManager::Transact([&] {
        // FindAll has collected the rows before the first one is deleted, so the table is not
        // changed while it is being searched.
        for (UserPlayersRaitingRecord* record : FindAll(hasDroppedOut)) record->Delete();
        for (const LeaderboardInfo& info : kept) Apply(info, type);
    });
}

void UserPlayersRaitingTable::Apply(const LeaderboardInfo& info, PlayerRaitingRecordTypes type) {
    UserPlayersRaitingRecord* record = Find(info.playerId, type);
    if (!record) {
        record = &MakeNewObject();
        record->recordType = type;
        record->playerId = info.playerId;
    } else if (record->position != info.position) {
        // Must run before the old position is overwritten below. A move from 12 to 7 gives 5, and
        // from 7 to 9 gives -2. An unchanged place keeps the earlier delta, and a new player
        // starts with 0.
        record->deltaPosition = Saturate(std::int64_t{record->position} - info.position);
    }
    record->position = info.position;
    record->rank = info.rank;
    record->raiting = info.raiting;
    record->playerName = info.playerName;
    record->isFriend = info.isFriend;
    record->Save();
}

UserPlayersRaitingRecord* UserPlayersRaitingTable::Find(const std::string& playerId,
                                                        PlayerRaitingRecordTypes type) const {
    return FindFirst([&](const auto& record) { return record.recordType == type && record.playerId == playerId; });
}

std::vector<UserPlayersRaitingRecord*> UserPlayersRaitingTable::GetAllRecords(PlayerRaitingRecordTypes type) const {
    // Comparing with what Find returns filters by type and also drops repeated rows of one player.
    // The local user's row is left out when it lies beyond the limit.
    auto records = FindAll(
        [&](const auto& record) { return record.position <= MaxUserCount && Find(record.playerId, type) == &record; });
    // Stable, so players who share a position keep their table order.
    std::ranges::stable_sort(records, std::greater{}, &UserPlayersRaitingRecord::position);
    return records;
}

}  // namespace Quorval
