#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "net/backend/BackendTransport.h"
#include "net/backend/BackendTypes.h"

namespace Net {

/// What the backend answered, or a report of why it did not.
template <class T>
struct BackendResult {
    std::optional<T> value;
    std::string error;
};

/// One player's session with the backend. Callbacks run from `Poll`, and never after the client is destroyed.
class BackendClient {
public:
    template <class T>
    using Callback = std::function<void(const BackendResult<T>&)>;
    using Confirmation = Callback<std::monostate>;

    explicit BackendClient(std::unique_ptr<BackendTransport> transport, std::string titleId = DefaultTitleId)
        : transport(std::move(transport)), titleId(std::move(titleId)) {}
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    void Poll() { transport->Poll(); }
    bool IsIdle() const { return transport->IsIdle(); }
    bool IsLoggedIn() const { return !ticket.empty(); }

    /// Whoever knows the custom id owns the account: keep it as a password is kept.
    void LoginWithCustomId(const std::string& customId, bool createAccount, Callback<LoginResult> callback);
    void GetTitleData(Callback<TitleData> callback);
    void GetLeaderboard(const LeaderboardQuery& query, Callback<Leaderboard> callback);
    void UpdateStatistic(const std::string& statistic, int value, Confirmation callback);
    void UpdateDisplayName(const std::string& name, Confirmation callback);
    void UpdateAvatarUrl(const std::string& url, Confirmation callback);
    /// `force` takes the outside account away from any other player who has it.
    void LinkAccount(LinkKind kind, const std::string& token, bool force, Confirmation callback);

    /// Fetches one of the server's pages, which need no login.
    void GetPage(const std::string& target, Engine::HttpCallback callback);

private:
    template <class T, class Reader>
    void Call(const char* path, const nlohmann::json& body, Callback<T> callback, Reader read);
    void Update(const char* path, const nlohmann::json& body, Confirmation callback);

    std::unique_ptr<BackendTransport> transport;
    std::string titleId;
    std::string ticket;
};

}  // namespace Net
