#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Sqlite.h"
#include "net/backend/BackendTypes.h"
#include "net/backend/Ranking.h"

namespace Net {

/// An account at an outside service, as that service vouches for it.
struct ExternalAccount {
    std::string id;
    std::vector<std::string> friendIds{};
};

/// The backend's accounts, ratings and links in one SQLite file. A change is on disk when its call returns.
/// Custom ids and tickets are kept only as digests. Not for use by two threads at once.
class BackendStore {
public:
    struct Session {
        LoginResult login;
        std::string ticket;
    };

    explicit BackendStore(const std::filesystem::path& file);

    /// The same on every server, and no clue to the custom id.
    static std::string PlayerIdOf(const std::string& customId);

    /// Gives the account a new ticket, which replaces its last one. Nothing when there is no such account.
    std::optional<Session> Login(const std::string& customId, bool createAccount);
    bool HasAccount(const std::string& customId);
    std::optional<AccountId> AccountOf(const std::string& ticket);
    int AccountCount();

    void SetRating(AccountId account, int rating);
    void SetDisplayName(AccountId account, const std::string& name);
    void SetAvatarUrl(AccountId account, const std::string& url);
    /// False when another account holds the link and `force` does not allow taking it over.
    bool Link(AccountId account, LinkKind kind, const ExternalAccount& external, bool force);

    Leaderboard GetLeaderboard(AccountId asker, const LeaderboardQuery& query);

private:
    std::optional<int> RatingOf(AccountId account);
    Ranking RankFriends(AccountId account, bool includeSocialFriends);
    Leaderboard ReadRows(const Ranking& board, AccountId asker, const LeaderboardQuery& query);

    Engine::Sqlite::Connection database;
    Ranking ranking;
};

}  // namespace Net
