/*
 * Logs the device in and then keeps the account at the backend in step with the game.
 * `LoginBackend` sends the request and waits; the answer reaches `OnLoggedIn`, which stores the
 * id, asks for the title data and starts the social sign-in. The leaderboard methods differ only
 * in their query and meet in `RequestLeaderboard`. Changes of name, avatar and rating arrive as
 * notifications and are sent on only while logged in. Answers come through callbacks guarded by
 * `WhileAlive`, or through `LogOutcome`, which touches no object.
 */
#include "game/online/backend/BackendService.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/SignIn.h"
#include "engine/scene/WhileAlive.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserEvents.h"
#include "game/data/playerdb/UserTable.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/utility/StringUtil.h"
#include "game/online/OnlineSettings.h"
#include "game/online/backend/BackendConnection.h"
#include "game/online/platform/GamesPlatformService.h"

namespace Quorval {
namespace {

constexpr float FirstLoginWait = 0.3f;
constexpr float LoginPollSeconds = 0.5f;
constexpr int LoginPolls = 20;

Net::BackendClient& Client() {
    return Use<BackendConnection>().Client();
}

ISocialProvider& Social() {
    return Use<SignIn>().Social();
}

/// For requests that are neither waited for nor repeated.
Net::BackendClient::Confirmation LogOutcome(const char* success) {
    // Only the pointer is captured, so `success` must outlive the request, as a string literal
    // does. With no object captured, the answer may arrive after the service has gone.
    return [success](const auto& result) {
        if (result.value) {
            Log::Info("{}", success);
        } else {
            Log::Warning("{}", result.error);
        }
    };
}

void KeepBestPosition(int position) {
    UserRecord& user = UserDBManager::user().Current();
    // A lower position is better, so despite its name the field holds the smallest number seen:
    // after 12, 7 and 9 it holds 7.
    user.maxLeaderBoardPosition = std::min(position, user.maxLeaderBoardPosition);
    user.Save();
}

}  // namespace

BackendService::BackendService() = default;
BackendService::~BackendService() = default;

void BackendService::initialize(INotificationDispatcher& dispatcher) {
    Service::initialize(dispatcher);
    _gamesService = std::make_unique<GamesPlatformService>(*this);
    // The handler uses `_gamesService` unchecked, so the service is created before the signal is
    // connected.
    UserEvents::Get().onRaitingChange.Connect(*this, [this](int rating) { _gamesService->ReportScore(rating); });
}

Routine BackendService::LoginBackend() {
    Client().LoginWithCustomId(BackendConnection::DeviceId(), true, WhileAlive(*this, [this](const auto& result) {
                                   if (result.value) {
                                       OnLoggedIn(*result.value);
                                   } else {
                                       logWarn("Login failed: {}", result.error);
                                   }
                               }));
    co_await Seconds(FirstLoginWait);
    // Waits for both the id and the version list, because the title data is requested only after
    // the login has succeeded. The longest wait is 0.3 + 20 × 0.5 = 10.3 seconds. A failed login
    // does not cut it short, but values already held do: with both present the loop ends at once.
    for (int poll = 0; poll < LoginPolls && (BackendId().empty() || _appVersions.empty()); ++poll) {
        co_await Seconds(LoginPollSeconds);
    }
}

std::optional<std::filesystem::path> BackendService::DamagedDeviceId() const {
    return BackendConnection::DamagedDeviceId();
}

void BackendService::OnLoggedIn(const Net::LoginResult& login) {
    log("Logged in as {}", login.playerId);
    SetBackendId(login.playerId);
    _displayName = login.profile.displayName;
    // `OnSocialLoginAnswered` reads this later to decide whether the account still needs a
    // picture.
    _avatarUrl = login.profile.avatarUrl;
    ReadTitleData();
    SocialInit();
    // The name may have been chosen while playing alone, or on another server.
    const std::string name = _playerDataService->PlayerName();
    // This also catches up on a rename that `onNotification` dropped while logged out. An empty
    // name is never sent.
    if (!name.empty() && name != _displayName) UpdateDisplayName(name);
}

void BackendService::ReadTitleData() {
    Client().GetTitleData(WhileAlive(*this, [this](const Net::BackendResult<Net::TitleData>& result) {
        if (!result.value) return logWarn("Got error getting titleData: {}", result.error);
        // After an error or without the key, `_appVersions` stays as it was, so a first login
        // polls to its limit.
        if (!result.value->contains(Net::AppVersionsKey)) return;
        _appVersions = result.value->at(Net::AppVersionsKey);
        // A value of "1.0;1.1" becomes the two entries "1.0" and "1.1".
        SetAppVersionsList(StringUtil::Split(_appVersions, ';'));
        log("AppVersions: {}", _appVersions);
    }));
}

void BackendService::RequestLeaderboard(const Net::LeaderboardQuery& query, LeaderboardCallback callback) {
    // Here the callback runs inside the call itself, before the caller goes on, and it must not be
    // empty. After an error it also gets no value, so the two cases look alike to the asker.
    if (!IsLoggedIn()) return callback(std::nullopt);
    Client().GetLeaderboard(query, WhileAlive(*this, [this, callback](const auto& result) {
                                if (!result.value) logWarn("{}", result.error);
                                callback(result.value);
                            }));
}

void BackendService::GetGlobalLeaderBoard(Behaviour& owner, LeaderboardCallback callback, int startPosition,
                                          int maxResult) {
    // A `maxResult` of 0 or below becomes 50. The callback is guarded twice: by the asker here,
    // and by this service in `RequestLeaderboard`.
    RequestLeaderboard(
        {.startPosition = startPosition, .maxResults = maxResult > 0 ? maxResult : _leaderboardMaxResultsCount},
        WhileAlive(owner, std::move(callback)));
}

void BackendService::GetGlobalLeaderBoardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) {
    // The best position is kept even when the asker has gone: the result screen asks as it is destroyed.
    const LeaderboardCallback answer = callback ? WhileAlive(owner, std::move(callback)) : LeaderboardCallback{};
    RequestLeaderboard({.aroundPlayer = true}, [answer](const std::optional<Net::Leaderboard>& rows) {
        // The asker is answered first, so it can still read the earlier best position from the
        // profile. No rows, or an empty list, leave that position unchanged.
        if (answer) answer(rows);
        if (rows && !rows->empty()) KeepBestPosition(rows->front().position);
    });
}

void BackendService::GetLocalLeaderBoard(Behaviour& owner, LeaderboardCallback callback) {
    GetGlobalLeaderBoard(owner, std::move(callback), 0, _leaderboardMaxResultsCount);
}

void BackendService::GetLocalLeaderboardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) {
    // Unlike the friends board below, this query asks for neither social friends nor avatars.
    RequestLeaderboard({.friendsOnly = true, .aroundPlayer = true}, WhileAlive(owner, std::move(callback)));
}

void BackendService::GetFriendsLeaderboard(Behaviour& owner, LeaderboardCallback callback) {
    RequestLeaderboard({.friendsOnly = true,
                        .maxResults = _leaderboardMaxResultsCount,
                        .includeSocialFriends = true,
                        .includeAvatars = true},
                       WhileAlive(owner, std::move(callback)));
}

void BackendService::GetFriendsLeaderboardPlayerPosition(Behaviour& owner, LeaderboardCallback callback) {
    RequestLeaderboard(
        {.friendsOnly = true, .aroundPlayer = true, .includeSocialFriends = true, .includeAvatars = true},
        WhileAlive(owner, std::move(callback)));
}

void BackendService::FetchUserProfile(Behaviour& owner, const std::string& playerId,
                                      std::function<void(const HttpResponse&)> callback) {
    Use<BackendConnection>().FetchUserProfile(owner, playerId, std::move(callback));
}

std::string BackendService::BackendId() const {
    // The id is held by the player data service alone; there is no second copy here to keep in
    // step.
    return _playerDataService->BackendId();
}

void BackendService::SetBackendId(const std::string& id) {
    _playerDataService->SetBackendId(id);
}

bool BackendService::IsLoggedIn() const {
    return Client().IsLoggedIn();
}

bool BackendService::IsLoggedInSocial() const {
    return Social().CurrentSession().has_value();
}

bool BackendService::IsLoggedInGamesService() const {
    return !Use<SignIn>().GamesService().ServerAuthCode().empty();
}

std::vector<NotificationType> BackendService::observedNotifications() const {
    return {NotificationType::BackendUpdateName, NotificationType::BackendUpdateAvatarUrl,
            NotificationType::BackendUpdateRating};
}

void BackendService::onNotification(NotificationType type, const Payload& payload) {
    // Changes made while logged out are dropped here, not queued.
    if (!IsLoggedIn()) return;
    if (type == NotificationType::BackendUpdateRating) {
        // The sender must put the matching type in slot 0: an `int` for a rating, a string for a
        // name or an avatar address.
        Client().UpdateStatistic(Net::RatingStatistic, payload.Get<int>(0), LogOutcome("Rating updated"));
    } else if (type == NotificationType::BackendUpdateName) {
        UpdateDisplayName(payload.Get<std::string>(0));
    } else if (type == NotificationType::BackendUpdateAvatarUrl) {
        UpdateAvatarUrl(payload.Get<std::string>(0));
    }
}

void BackendService::UpdateDisplayName(const std::string& name) {
    Client().UpdateDisplayName(name, LogOutcome("Display name updated"));
}

void BackendService::UpdateAvatarUrl(const std::string& url) {
    Client().UpdateAvatarUrl(url, LogOutcome("Avatar updated"));
}

void BackendService::SocialInit() {
    Social().Initialize(WhileAlive(*this, [this] {
        // The callback also runs when initialization did not succeed, hence the check. A session
        // that is already there is linked without a new sign-in.
        if (Social().IsInitialized()) LinkSocialAccount();
    }));
}

void BackendService::SocialLogin(Behaviour& owner, std::function<void()> callback) {
    // Stored before the cases below, since the link that runs it may be confirmed much later, in
    // `LinkSocialAccount`.
    _socialLinkCallback = WhileAlive(owner, std::move(callback));
    if (IsLoggedInSocial()) {
        // The member is emptied before the call, so a callback that starts another `SocialLogin`
        // can store a new one without losing it.
        std::exchange(_socialLinkCallback, {})();
    } else if (!Social().IsInitialized()) {
        // No sign-in is opened on this path; the stored callback waits for a session that
        // initialization may bring back.
        SocialInit();
    } else {
        Social().LogIn({"public_profile", "user_friends"}, WhileAlive(*this, [this] { OnSocialLoginAnswered(); }));
    }
}

void BackendService::OnSocialLoginAnswered() {
    // True means that a session exists, even with no backend login, so the session can be read
    // below without another check.
    if (!LinkSocialAccount()) return;
    const std::string& pattern = OnlineSettings::Instance().socialPictureUrl;
    // A picture that the account already had at login is kept, and an empty pattern turns this
    // step off.
    if (!_avatarUrl.empty() || pattern.empty()) return;
    const std::string url = Format(pattern, UrlEscape(Social().CurrentSession()->userId));
    _playerDataService->UserAvatarUrl = url;
    // Without a backend login the address is kept only in the player data.
    if (IsLoggedIn()) UpdateAvatarUrl(url);
}

bool BackendService::LinkSocialAccount() {
    const auto session = Social().CurrentSession();
    // Without a backend login no link is requested, yet the result still tells whether a session
    // exists. The result never tells whether the link succeeded; that is known only in the
    // callback below.
    if (!session || !IsLoggedIn()) return session.has_value();
    Client().LinkAccount(Net::LinkKind::Social, session->accessToken, true,
                         WhileAlive(*this, [this](const auto& result) {
                             if (!result.value) return logWarn("{}", result.error);
                             if (_socialLinkCallback) std::exchange(_socialLinkCallback, {})();
                         }));
    return true;
}

void BackendService::LinkToGamesService() {
    if (!IsLoggedIn()) return;
    const std::string code = Use<SignIn>().GamesService().ServerAuthCode();
    // An empty code means that there is no games service sign-in to link, the same test that
    // `IsLoggedInGamesService` makes.
    if (code.empty()) return logError("ServerAuthCode is null");
    Client().LinkAccount(Net::LinkKind::GamesService, code, false, LogOutcome("OnLinkGamesServiceSuccess"));
}

}  // namespace Quorval
