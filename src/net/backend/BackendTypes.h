#pragma once

#include <map>
#include <string>
#include <vector>

namespace Net {

/// The game that clients log in to unless the operator names another.
inline constexpr char DefaultTitleId[] = "quorval";
inline constexpr char RatingStatistic[] = "Rating";
inline constexpr char AppVersionsKey[] = "AppVersions";

/// What other players may see of an account. Both texts are empty until the player sets them.
struct PlayerProfile {
    std::string displayName;
    std::string avatarUrl;
};

struct LoginResult {
    std::string playerId;
    PlayerProfile profile;
};

struct LeaderboardEntry {
    /// Counted from 0.
    int position = 0;
    std::string playerId;
    int statValue = 0;
    /// Typed by another player: show it literally. The avatar address is filled in only when asked for.
    PlayerProfile profile;
};

using Leaderboard = std::vector<LeaderboardEntry>;
using TitleData = std::map<std::string, std::string>;

struct LeaderboardQuery {
    static constexpr int MaxRows = 100;

    std::string statistic = RatingStatistic;
    /// Ranks the player among friends instead of among everyone.
    bool friendsOnly = false;
    /// Centres the rows on the player instead of beginning at `startPosition`. An unrated player gets no rows.
    bool aroundPlayer = false;
    int startPosition = 0;
    int maxResults = 1;
    bool includeSocialFriends = false;
    bool includeAvatars = false;
};

/// An outside service whose account can be tied to a backend account.
enum class LinkKind { Social, GamesService };

}  // namespace Net
