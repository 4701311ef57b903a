#pragma once

#include <span>

#include "engine/device/SignIn.h"
#include "game/online/platform/BasePlatformService.h"

namespace Engine {
class Routine;
}

namespace Quorval {

/// Reports the rating to the games service. The options dialog signs the player in, and the screens show the
/// backend's leaderboards, so this neither signs in nor loads any.
class GamesPlatformService final : public BasePlatformService {
public:
    using Scores = std::span<const IGamesServiceProvider::Score>;
    using Profiles = std::span<const IGamesServiceProvider::UserProfile>;

    explicit GamesPlatformService(Behaviour& behaviour) : BasePlatformService(behaviour) { Login(); }

    void Login() override {}
    void Logout() override {}
    void FillLeaderBoard(bool /*isFriendsOnly*/) override {}
    /// Scores wait for the sign-in, and are then reported in order.
    void ReportScore(int score) override;

    /// Caches the best 50 of a loaded leaderboard and the player's own row.
    void OnLeaderboardUsersLoaded(Scores scores, Profiles profiles, bool isFriendsOnly);

private:
    Routine ReportOnceSignedIn();

    std::vector<int> _unreported;
};

}  // namespace Quorval
