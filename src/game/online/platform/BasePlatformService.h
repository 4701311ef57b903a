#pragma once

#include <vector>

#include "game/framework/Namespaces.h"
#include "game/online/platform/LeaderboardInfo.h"

namespace Engine {
class Behaviour;
}

namespace Quorval {

/// A platform's own leaderboard, to which the rating is reported beside our backend's.
class BasePlatformService {
public:
    /// `behaviour` owns the service and runs its routines.
    explicit BasePlatformService(Behaviour& behaviour) : _behaviour(behaviour) {}
    virtual ~BasePlatformService() = default;

    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void FillLeaderBoard(bool isFriendsOnly) = 0;
    virtual void ReportScore(int score) = 0;

protected:
    /// Merges the rows that were loaded last into the player database's leaderboard cache.
    void SendInfosToDatabase(bool isFriendsOnly) const;

    Behaviour& _behaviour;
    std::vector<LeaderboardInfo> infosAll;
    std::vector<LeaderboardInfo> infosFriends;
};

}  // namespace Quorval
