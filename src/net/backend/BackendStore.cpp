/*
 * Keeps accounts, tickets, ratings and links in SQLite, and beside them an in-memory ranking of
 * the rated accounts. The constructor creates missing tables and fills the ranking from the
 * database; from then on SetRating has to change both together. Login turns a custom id into a
 * player id and a ticket, and AccountOf turns that ticket back into the account id that ratings,
 * links and leaderboards go by. Leaderboards page through the full ranking or through a smaller
 * one built per query from linked friends.
 */
#include "net/backend/BackendStore.h"

#include <algorithm>

#include "net/backend/Secrets.h"

namespace Net {
namespace {

namespace Sqlite = Engine::Sqlite;

constexpr std::size_t PlayerIdDigits = 16;

// A null rating means unrated and keeps the account out of the rankings. A link is unique both
// ways: one account per outside id of a kind, and one outside id of each kind per account. Friends
// hang on the outside id, so they may name people who have no account here.
constexpr char Schema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY,
        player_id TEXT NOT NULL UNIQUE,
        login_digest TEXT NOT NULL,
        ticket_digest TEXT UNIQUE,
        display_name TEXT NOT NULL DEFAULT '',
        avatar_url TEXT NOT NULL DEFAULT '',
        rating INTEGER);
    CREATE TABLE IF NOT EXISTS links (
        kind INTEGER NOT NULL,
        external_id TEXT NOT NULL,
        account INTEGER NOT NULL,
        PRIMARY KEY (kind, external_id),
        UNIQUE (account, kind)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS external_friends (
        kind INTEGER NOT NULL,
        external_id TEXT NOT NULL,
        friend_id TEXT NOT NULL,
        PRIMARY KEY (kind, external_id, friend_id)) WITHOUT ROWID;
)";

// Column 0 must be the rating and column 1 the account id, in the order that Ranking::Row takes
// them.
Ranking ReadRanking(Sqlite::Statement ratingAndId) {
    std::vector<Ranking::Row> rows;
    while (ratingAndId.Step()) rows.push_back({ratingAndId.Int(0), ratingAndId.Int(1)});
    return Ranking(std::move(rows));
}

}  // namespace

BackendStore::BackendStore(const std::filesystem::path& file) : database(file) {
    database.RunScript(Schema);
    ranking = ReadRanking(database.Prepare("SELECT rating, id FROM accounts WHERE rating IS NOT NULL"));
}

// Changing the label or the length would give known custom ids new player ids, and their stored
// accounts would no longer be found.
std::string BackendStore::PlayerIdOf(const std::string& customId) {
    return Secrets::Digest("player", customId).substr(0, PlayerIdDigits);
}

std::optional<BackendStore::Session> BackendStore::Login(const std::string& customId, bool createAccount) {
    Session session{{PlayerIdOf(customId), {}}, Secrets::RandomToken()};
    const std::string& playerId = session.login.playerId;
    // The player id is public and short; only the full digest proves who is asking.
    const std::string proof = Secrets::Digest("login", customId);

    Sqlite::Transaction transaction(database);
    if (createAccount) {
        database.Run("INSERT OR IGNORE INTO accounts (player_id, login_digest) VALUES (?, ?)", playerId, proof);
    }
    // When the player id exists with another login digest, the insert above was ignored and this
    // matches no row, so the caller gets nothing. Overwriting the digest is also what ends the
    // previous ticket.
    if (database.Run("UPDATE accounts SET ticket_digest = ? WHERE player_id = ? AND login_digest = ?",
                     Secrets::Digest("ticket", session.ticket), playerId, proof) == 0) {
        return std::nullopt;
    }
    transaction.Commit();

    auto profile = database.Prepare("SELECT display_name, avatar_url FROM accounts WHERE player_id = ?", playerId);
    if (profile.Step()) session.login.profile = {profile.Text(0), profile.Text(1)};
    return session;
}

bool BackendStore::HasAccount(const std::string& customId) {
    return database.Prepare("SELECT 1 FROM accounts WHERE player_id = ?", PlayerIdOf(customId)).Step();
}

std::optional<AccountId> BackendStore::AccountOf(const std::string& ticket) {
    auto row = database.Prepare("SELECT id FROM accounts WHERE ticket_digest = ?", Secrets::Digest("ticket", ticket));
    return row.Step() ? std::optional(row.Int(0)) : std::nullopt;
}

// SQLite gives a new row the highest id plus one, so without deletions the highest id is the
// count.
int BackendStore::AccountCount() {
    // Accounts are never deleted, and unlike count(*) this reads a single row.
    auto row = database.Prepare("SELECT max(id) FROM accounts");
    return row.Step() ? row.Int(0) : 0;
}

std::optional<int> BackendStore::RatingOf(AccountId account) {
    auto row = database.Prepare("SELECT rating FROM accounts WHERE id = ? AND rating IS NOT NULL", account);
    return row.Step() ? std::optional(row.Int(0)) : std::nullopt;
}

void BackendStore::SetRating(AccountId account, int rating) {
    // Read before the update, because the ranking is told the old rating along with the new. Going
    // from 1200 to 1250 calls Change({1200, account}, 1250), while a first rating takes Add.
    const std::optional<int> previous = RatingOf(account);
    if (database.Run("UPDATE accounts SET rating = ? WHERE id = ?", rating, account) == 0) return;
    if (previous) {
        ranking.Change({*previous, account}, rating);
    } else {
        ranking.Add({rating, account});
    }
}

void BackendStore::SetDisplayName(AccountId account, const std::string& name) {
    database.Run("UPDATE accounts SET display_name = ? WHERE id = ?", name, account);
}

void BackendStore::SetAvatarUrl(AccountId account, const std::string& url) {
    database.Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", url, account);
}

bool BackendStore::Link(AccountId account, LinkKind kind, const ExternalAccount& external, bool force) {
    const int kindNumber = static_cast<int>(kind);
    const bool taken = database
                           .Prepare("SELECT 1 FROM links WHERE kind = ? AND external_id = ? AND account <> ?",
                                    kindNumber, external.id, account)
                           .Step();
    if (taken && !force) return false;

    Sqlite::Transaction transaction(database);
    // REPLACE removes rows that clash on either key: another account's claim to this outside id,
    // and this account's earlier link of the same kind.
    database.Run("REPLACE INTO links VALUES (?, ?, ?)", kindNumber, external.id, account);
    database.Run("DELETE FROM external_friends WHERE kind = ? AND external_id = ?", kindNumber, external.id);
    auto addFriend = database.Prepare("INSERT OR IGNORE INTO external_friends VALUES (?, ?, ?)");
    for (const std::string& friendId : external.friendIds) addFriend.With(kindNumber, external.id, friendId).Step();
    transaction.Commit();
    return true;
}

Leaderboard BackendStore::GetLeaderboard(AccountId asker, const LeaderboardQuery& query) {
    if (query.friendsOnly) return ReadRows(RankFriends(asker, query.includeSocialFriends), asker, query);
    return ReadRows(ranking, asker, query);
}

Ranking BackendStore::RankFriends(AccountId account, bool includeSocialFriends) {
    // The player is in the set with or without friends, and a friend counts only when rated and
    // linked under the same kind. With ?3 at 0 the second half yields nothing.
    constexpr char SelfAndFriends[] = R"(
        SELECT rating, id FROM accounts WHERE rating IS NOT NULL AND id IN (
            SELECT ?1
            UNION
            SELECT theirs.account FROM links AS mine
            JOIN external_friends AS known ON known.kind = mine.kind AND known.external_id = mine.external_id
            JOIN links AS theirs ON theirs.kind = mine.kind AND theirs.external_id = known.friend_id
            WHERE mine.account = ?1 AND mine.kind = ?2 AND ?3))";
    return ReadRanking(
        database.Prepare(SelfAndFriends, account, static_cast<int>(LinkKind::Social), int{includeSocialFriends}));
}

Leaderboard BackendStore::ReadRows(const Ranking& board, AccountId asker, const LeaderboardQuery& query) {
    int position = query.startPosition;
    if (query.aroundPlayer) {
        const std::optional<int> rating = RatingOf(asker);
        if (!rating) return {};
        // With 10 rows wanted and the player at 50, centring starts at 45. On a board of 52 the
        // start moves back to 42 so that the page is full; for a player at 3 it would be -2 and
        // becomes 0.
        const int centred = board.PositionOf({*rating, asker}) - query.maxResults / 2;
        position = std::max(0, std::min(centred, board.Size() - query.maxResults));
    }

    Leaderboard entries;
    auto account = database.Prepare("SELECT player_id, display_name, avatar_url FROM accounts WHERE id = ?");
    for (const Ranking::Row& row : board.Page(position, query.maxResults)) {
        account.With(row.account).Step();
        const PlayerProfile profile{account.Text(1), query.includeAvatars ? account.Text(2) : ""};
        entries.push_back({position++, account.Text(0), row.rating, profile});
    }
    return entries;
}

}  // namespace Net
