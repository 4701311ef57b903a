/*
 * Declares the service behind `IBackendService`, which joins the backend client, the social
 * sign-in and the player's stored data. A login fills `_displayName` and `_avatarUrl`, and the
 * title data that follows fills the two version fields. Requests return at once, and their answers
 * come back through callbacks.
 */
#pragma once

#include <memory>

#include "game/framework/core/Service.h"
#include "game/online/backend/IBackendService.h"

namespace Quorval {

// A forward declaration is enough for the `unique_ptr` below only because the constructor and
// destructor are defined in the source file, where the full type is known. Defaulting them in this
// header would not compile.
class BasePlatformService;
class IPlayerDataService;

/// Logs the device in, serves the rating leaderboards, and passes the player's rating, name and links to the backend.
class BackendService : public Service, public IBackendService {
public:
    using InjectionAlias = IBackendService;

    BackendService();
    ~BackendService() override;

    void initialize(INotificationDispatcher& dispatcher) override;
    Routine LoginBackend() override;

    void GetGlobalLeaderBoard(Behaviour& owner, LeaderboardCallback callback, int startPosition,
                              int maxResult) override;
    void GetGlobalLeaderBoardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) override;
    void GetLocalLeaderBoard(Behaviour& owner, LeaderboardCallback callback) override;
    void GetLocalLeaderboardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) override;
    void GetFriendsLeaderboard(Behaviour& owner, LeaderboardCallback callback) override;
    void FetchUserProfile(Behaviour& owner, const std::string& playerId,
                          std::function<void(const HttpResponse&)> callback) override;
    void GetFriendsLeaderboardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) override;

    std::string BackendId() const override;
    void SetBackendId(const std::string& id) override;
    const std::optional<std::vector<std::string>>& AppVersionsList() const override { return _appVersionsList; }
    void SetAppVersionsList(std::vector<std::string> versions) override { _appVersionsList = std::move(versions); }

    bool IsLoggedIn() const override;
    std::optional<std::filesystem::path> DamagedDeviceId() const override;
    bool IsLoggedInSocial() const override;
    bool IsLoggedInGamesService() const override;
    const std::string& AvatarUrl() const override { return _avatarUrl; }

    void SocialInit() override;
    void SocialLogin(Behaviour& owner, std::function<void()> callback) override;
    void LinkToGamesService() override;

private:
    // The row limit for the friends and local boards, and for a global request that names no
    // positive limit.
    static constexpr int _leaderboardMaxResultsCount = 50;

    std::vector<NotificationType> observedNotifications() const override;
    void onNotification(NotificationType type, const Payload& payload) override;

    void OnLoggedIn(const Net::LoginResult& login);
    void ReadTitleData();
    void RequestLeaderboard(const Net::LeaderboardQuery& query, LeaderboardCallback callback);
    void UpdateDisplayName(const std::string& name);
    void UpdateAvatarUrl(const std::string& url);
    void OnSocialLoginAnswered();
    /// False when nobody is signed in to the social network.
    bool LinkSocialAccount();

    Inject<IPlayerDataService> _playerDataService{this};
    /// Reports each new rating to the games service too.
    std::unique_ptr<BasePlatformService> _gamesService;
    // The name as the backend gave it at login, kept to compare with the player's own; later
    // renames do not change it.
    std::string _displayName;
    std::string _avatarUrl;
    // The unsplit text from the title data. `LoginBackend` takes an empty string as "not yet
    // arrived", while callers read the split list below.
    std::string _appVersions;
    std::optional<std::vector<std::string>> _appVersionsList;
    // There is one slot, so a new `SocialLogin` replaces a callback that is still waiting. It is
    // emptied as it is run, so it runs at most once.
    std::function<void()> _socialLinkCallback;
};

}  // namespace Quorval
