#pragma once

#include "game/data/storage/WriteableDBTable2.h"
#include "game/online/platform/LeaderboardInfo.h"

namespace Quorval {

enum class PlayerRaitingRecordTypes { All, Friends };

/// A player's place on a leaderboard when it was last read.
struct UserPlayersRaitingRecord : WriteableDBRecord {
    PlayerRaitingRecordTypes recordType = PlayerRaitingRecordTypes::All;
    int rank = 0;
    int raiting = 0;
    /// 1 is the first place.
    int position = 0;
    /// Places gained by the last move.
    int deltaPosition = 0;
    std::string playerName;
    std::string playerId;
    bool isFriend = false;

    static std::vector<DBFieldInfo> Columns();
};

/// Remembers the leaderboards, so that the next look can show who has moved.
class UserPlayersRaitingTable : public PlayerTable<UserPlayersRaitingRecord> {
public:
    static constexpr int MaxUserCount = 50;

    explicit UserPlayersRaitingTable(SQLiteDB2& database);

    /// Makes the cache of that type follow a freshly read list. Below `MaxUserCount` only the user who is signed in
    /// to the platform is kept.
    void ApplyRaitings(const std::vector<LeaderboardInfo>& infos, PlayerRaitingRecordTypes type);
    /// The places up to `MaxUserCount`, the worst first. The pointers last until the next `ApplyRaitings`.
    std::vector<UserPlayersRaitingRecord*> GetAllRecords(PlayerRaitingRecordTypes type) const;

private:
    void Apply(const LeaderboardInfo& info, PlayerRaitingRecordTypes type);
    UserPlayersRaitingRecord* Find(const std::string& playerId, PlayerRaitingRecordTypes type) const;
};

}  // namespace Quorval
