#pragma once

#include <string>

namespace Quorval {

/// One leaderboard row on its way into the player database's cache.
struct LeaderboardInfo {
    /// The player's rank level, where it is known.
    int rank = 0;
    int raiting = 0;
    int position = 0;
    int deltaPosition = 0;
    std::string playerName{};
    std::string playerId{};
    bool isFriend = false;
};

}  // namespace Quorval
