#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/Namespaces.h"
#include "net/backend/BackendTypes.h"

namespace Engine {
class Behaviour;
class Routine;
struct HttpResponse;
}  // namespace Engine

namespace Quorval {

/// The player's account at the game backend. A callback is dropped when its owner has been destroyed.
class IBackendService {
public:
    /// Gets nothing after an error, and nothing at once while not logged in. An unrated player has no row of their own.
    using LeaderboardCallback = std::function<void(const std::optional<Net::Leaderboard>&)>;

    virtual ~IBackendService() = default;

    /// Ends within about ten seconds, whatever the backend does; `IsLoggedIn` then tells how it went.
    virtual Routine LoginBackend() = 0;

    /// A `maxResult` of 0 asks for the usual 50 rows.
    virtual void GetGlobalLeaderBoard(Behaviour& owner, LeaderboardCallback callback, int startPosition,
                                      int maxResult) = 0;
    /// Also keeps the best position ever seen in the profile. The callback may be empty.
    virtual void GetGlobalLeaderBoardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) = 0;
    virtual void GetLocalLeaderBoard(Behaviour& owner, LeaderboardCallback callback) = 0;
    virtual void GetLocalLeaderboardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) = 0;
    virtual void GetFriendsLeaderboard(Behaviour& owner, LeaderboardCallback callback) = 0;
    virtual void GetFriendsLeaderboardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) = 0;

    /// Asks the profile server for the progress that it keeps for a player.
    virtual void FetchUserProfile(Behaviour& owner, const std::string& playerId,
                                  std::function<void(const HttpResponse&)> callback) = 0;

    virtual std::string BackendId() const = 0;
    virtual void SetBackendId(const std::string& id) = 0;
    /// The versions that may still play; nothing until the title data has arrived.
    virtual const std::optional<std::vector<std::string>>& AppVersionsList() const = 0;
    virtual void SetAppVersionsList(std::vector<std::string> versions) = 0;

    virtual bool IsLoggedIn() const = 0;
    /// When this run found the installation's key to its account damaged: where the damaged key was kept, or an
    /// empty path when it could not be. Either way the run plays on a new account.
    virtual std::optional<std::filesystem::path> DamagedDeviceId() const = 0;
    virtual bool IsLoggedInSocial() const = 0;
    virtual bool IsLoggedInGamesService() const = 0;
    virtual const std::string& AvatarUrl() const = 0;

    virtual void SocialInit() = 0;
    /// The callback runs once the social account is signed in and linked; after a failure it never does.
    virtual void SocialLogin(Behaviour& owner, std::function<void()> callback) = 0;
    /// For when the player has signed in to the games service.
    virtual void LinkToGamesService() = 0;
};

}  // namespace Quorval
