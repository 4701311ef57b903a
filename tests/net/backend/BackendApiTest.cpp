/*
 * Exercises the backend's request handling in process, without sockets, along with its ranking,
 * settings, address allowance and address parsing. The fixture keeps one temporary folder for the
 * accounts, and Restart opens a new BackendApi on it, so what survives has come from disk. Tests
 * act either through a BackendTestPlayer, which goes the way of the real client, or through raw
 * requests to Handle, where the ticket, the body and the sender's address can be chosen freely. A
 * login yields the ticket that later requests carry.
 */
#include "net/backend/BackendApi.h"

#include <algorithm>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "net/ServerAddress.h"
#include "tests/net/backend/BackendTestPlayer.h"

namespace Net {
namespace {

namespace Files = Engine::Files;

class BackendApiTest : public testing::Test {
protected:
    // Tests connect their players after this call to reach the new instance.
    void Restart(BackendSettings settings = {}, AccountVerifier verifier = {}) {
        api = std::make_shared<BackendApi>(folder.Path(), std::move(settings), std::move(verifier));
    }

    BackendTestPlayer Connect() { return BackendTestPlayer(std::make_unique<InProcessBackendTransport>(api)); }

    // Goes past the client to set the sender's address. An empty address stands for a player in
    // the same process, whose new accounts are not counted against an allowance.
    Engine::HttpResponse LoginFrom(const std::string& address, const std::string& who) {
        const std::string body =
            R"({"titleId": "quorval", "createAccount": true, "customId": ")" + BackendTestPlayer::DeviceOf(who) + "\"}";
        return api->Handle({BackendPath::Login, body, "", address});
    }

    // Each call is a new login, which makes the player's earlier ticket invalid.
    std::string TicketOf(const std::string& who) {
        return Engine::Json::Parse(LoginFrom("", who).body)["ticket"].String();
    }

    // Declared before api, so that it is destroyed after it.
    Files::TemporaryFolder folder;
    std::shared_ptr<BackendApi> api = std::make_shared<BackendApi>(folder.Path(), BackendSettings{});
};

TEST_F(BackendApiTest, RanksByRatingThenAgeAndLeavesOutTheUnrated) {
    auto ann = Connect(), bob = Connect(), cy = Connect(), unrated = Connect();
    ann.Join("Ann", 10);
    bob.Join("Bob", 30);
    cy.Join("Cy", 10);
    unrated.Login("nobody");

    // Ann and Cy tie at 10, and Ann stands first because her account is older. The player without
    // a rating has no row.
    EXPECT_EQ(unrated.Board(), "0:Bob=30 1:Ann=10 2:Cy=10");
    EXPECT_EQ(unrated.Board({.aroundPlayer = true}), "");
    EXPECT_EQ(ann.Board({.startPosition = 2, .maxResults = 5}), "2:Cy=10");
    EXPECT_EQ(ann.Board({.startPosition = 199, .maxResults = 100}), "");
    EXPECT_EQ(cy.Board({.aroundPlayer = true}), "2:Cy=10");
    // At the last place a window of two reaches back to position 1, so that it is still full.
    EXPECT_EQ(cy.Board({.aroundPlayer = true, .maxResults = 2}), "1:Ann=10 2:Cy=10");

    cy.Rate(31);
    Restart();
    auto again = Connect();
    // The same name gives the same device id, so the login finds the stored account and its
    // display name.
    EXPECT_EQ(again.Login("Ann").value->profile.displayName, "Ann");
    EXPECT_EQ(again.Board(), "0:Cy=31 1:Bob=30 2:Ann=10");
}

// Checks Ranking against a plain map in which places are found by counting. The fixed seed repeats
// the same changes on each run, and the few accounts and narrow range of ratings make ties
// frequent.
TEST(RankingTest, StaysInOrderThroughAnyChanges) {
    Engine::Random random(1);
    Ranking ranking;
    std::map<AccountId, int> ratings;
    for (int change = 0; change < 2000; ++change) {
        const AccountId account = random.Range(1, 40);
        const int rating = random.Range(-3, 8);
        if (ratings.contains(account)) {
            // Change finds the entry by its old rating, so the map may take the new one only
            // afterwards.
            ranking.Change({ratings[account], account}, rating);
        } else {
            ranking.Add({rating, account});
        }
        ratings[account] = rating;

        // The number of entries ahead is the zero-based position. With ratings 1:5, 2:7 and 3:5,
        // account 3 has account 2 ahead by rating and account 1 by its lower id, so it stands at
        // 2.
        const auto ahead = std::ranges::count_if(ratings, [&](const auto& other) {
            return other.second > rating || (other.second == rating && other.first < account);
        });
        ASSERT_EQ(ranking.PositionOf({rating, account}), ahead);
        ASSERT_EQ(ranking.Page(static_cast<int>(ahead), 1)[0].account, account);
    }
}

TEST_F(BackendApiTest, ABadRequestIsRefusedAndChangesNothing) {
    auto ann = Connect();
    ann.Join("Ann", 10);
    // The second login for Bob replaces this ticket, which must then be refused with 401.
    const std::string replaced = TicketOf("Bob");
    const std::string bob = TicketOf("Bob");
    const std::string annsId = BackendStore::PlayerIdOf(BackendTestPlayer::DeviceOf("Ann"));
    const std::string rate = R"({"statistic": "Rating", "value": 99})";

    const std::pair<BackendRequest, int> cases[] = {
        {{BackendPath::UpdateStatistic, rate, ""}, 401},
        {{BackendPath::UpdateStatistic, rate, annsId}, 401},
        {{BackendPath::UpdateStatistic, rate, replaced}, 401},
        {{BackendPath::UpdateStatistic, R"({"statistic": "Gold", "value": 1})", bob}, 404},
        {{BackendPath::UpdateStatistic, R"({"statistic": "Rating", "value": 1.5})", bob}, 400},
        {{BackendPath::UpdateStatistic, R"({"statistic": "Rating", "value": 18446744073709551615})", bob}, 400},
        {{BackendPath::UpdateDisplayName, R"({"displayName": "two\nlines"})", bob}, 400},
        {{BackendPath::UpdateDisplayName, "{\"displayName\": \"\xFF\"}", bob}, 400},
        {{BackendPath::UpdateDisplayName, R"({"displayName": "nnA\u202E"})", bob}, 400},
        {{BackendPath::UpdateDisplayName, R"({"displayName": "A\u200Bnn"})", bob}, 400},
        {{BackendPath::UpdateDisplayName, R"({"displayName": "สมชาย"})", bob}, 200},
        {{BackendPath::UpdateAvatarUrl, R"({"avatarUrl": "file:///etc/passwd"})", bob}, 400},
        {{BackendPath::LinkSocial, R"({"token": "anything", "force": true})", bob}, 403},
        {{BackendPath::GetLeaderboard, std::string(2000, '[') + std::string(2000, ']'), bob}, 400},
        {{BackendPath::GetTitleData, std::string(5000, ' ') + "{}", bob}, 400},
        {{BackendPath::Login, R"({"titleId": "quorval", "createAccount": true, "customId": "short"})"}, 400},
        {{"/api/Nothing", "{}", bob}, 404},
        // A ticket speaks for its own account, whoever the body names.
        {{BackendPath::UpdateDisplayName, R"({"displayName": "Eve", "playerId": ")" + annsId + "\"}", bob}, 200},
    };
    for (const auto& [request, status] : cases) EXPECT_EQ(api->Handle(request).status, status) << request.body;
    // Had the rename to "Eve" followed the id in the body, Ann's row would show it. Bob has no
    // row, since no rating of his was accepted.
    EXPECT_EQ(ann.Board(), "0:Ann=10");
}

TEST_F(BackendApiTest, SecretsReachNeitherTheFileNorTheLog) {
    const std::string ticket = TicketOf("Ann");
    const std::string device = BackendTestPlayer::DeviceOf("Ann");
    // The JSON breaks off right after the device id, so an error message that quoted its input
    // would put the id in the log.
    api->Handle({BackendPath::Login, "{\"customId\": \"" + device});

    std::string kept;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) kept += *Files::Read(file);
    for (const auto& entry : Engine::Log::Captured()) kept += entry.text;
    // The player id must be found, or the two searches below could pass simply because nothing had
    // been read.
    EXPECT_NE(kept.find(BackendStore::PlayerIdOf(device)), std::string::npos);
    EXPECT_EQ(kept.find(device), std::string::npos);
    EXPECT_EQ(kept.find(ticket), std::string::npos);
}

TEST_F(BackendApiTest, AFullServerStillAdmitsItsOwnPlayers) {
    Restart({.maxAccounts = 1});
    EXPECT_TRUE(Connect().Login("Ann").value);
    EXPECT_FALSE(Connect().Login("Bob").value);
    // Ann comes back on a new client while the server is full, so it is her stored account that
    // lets her in.
    EXPECT_TRUE(Connect().Login("Ann").value);
}

TEST_F(BackendApiTest, LinksDecideWhoIsAFriend) {
    // This verifier takes the token itself as the external account's id and gives every account
    // the same two friends. One of them, "not-playing", is never linked to a player and so must
    // add no row.
    Restart({}, [](LinkKind, const std::string& token) -> std::optional<ExternalAccount> {
        if (token == "forged") return std::nullopt;
        return ExternalAccount{token, {"b", "not-playing"}};
    });
    auto ann = Connect(), bob = Connect(), cy = Connect();
    ann.Join("Ann", 10);
    bob.Join("Bob", 20);
    cy.Join("Cy", 30);
    const LeaderboardQuery friends{.friendsOnly = true, .maxResults = 50, .includeSocialFriends = true};

    EXPECT_FALSE(ann.Link("forged", true));
    EXPECT_TRUE(ann.Link("a", false));
    EXPECT_TRUE(bob.Link("b", false));
    // Positions are counted among the friends alone: Bob is 0 here, although Cy leads the full
    // board.
    EXPECT_EQ(ann.Board(friends), "0:Bob=20 1:Ann=10");
    EXPECT_EQ(ann.Board({.friendsOnly = true, .aroundPlayer = true}), "0:Ann=10");

    // "b" already belongs to Bob. Without force the link is refused; with it the link moves to Cy,
    // who takes Bob's place among Ann's friends.
    EXPECT_FALSE(cy.Link("b", false));
    EXPECT_TRUE(cy.Link("b", true));
    EXPECT_EQ(ann.Board(friends), "0:Cy=30 1:Ann=10");
}

TEST_F(BackendApiTest, ProfilesNeedTheAccessCode) {
    std::filesystem::create_directory(folder.Path() / "profiles");
    Files::WriteAtomically(folder.Path() / "profiles/ab12.json", R"({"profile": {}})");
    // Both values are escaped because a bare + in a query is commonly read as a space, and the
    // code below contains one.
    const auto get = [&](const std::string& code, const std::string& id) {
        return api->Handle({"/api/GetUserProfile?code=" + Engine::UrlEscape(code) + "&id=" + Engine::UrlEscape(id)});
    };
    EXPECT_EQ(get("", "ab12").status, 403);

    Files::WriteAtomically(folder.Path() / "backend.json", R"({"profileAccessCode": "a+b/c=="})");
    Restart(BackendSettings::Load(folder.Path(), "1.0"));
    EXPECT_EQ(get("a+b/c==", "ab12").body, R"({"profile": {}})");
    EXPECT_EQ(get("a+b/c==", "cd34").body, "{}");
    EXPECT_EQ(get("a+b/c=", "ab12").status, 403);
    // The id becomes part of a file name, and this one would lead out of the profiles folder to
    // backend.json.
    EXPECT_EQ(get("a+b/c==", "../backend").status, 400);
}

TEST_F(BackendApiTest, SettingsDefaultToTheRunningVersionAndRejectMistakes) {
    EXPECT_EQ(BackendSettings::Load(folder.Path(), "1.2").titleData.at(AppVersionsKey), "1.2");
    Files::WriteAtomically(folder.Path() / "backend.json", R"({"titleData": {"AppVersions": "1.1;1.2"}})");
    EXPECT_EQ(BackendSettings::Load(folder.Path(), "1.2").titleData.at(AppVersionsKey), "1.1;1.2");
    // Broken JSON, a list in place of an object, a misspelt key and a negative limit. The unknown
    // key has to throw, or a typing error would silently leave the default in force.
    for (const char* text : {"{", "[]", R"({"titleDate": {}})", R"({"maxAccounts": -1})"}) {
        Files::WriteAtomically(folder.Path() / "backend.json", text);
        EXPECT_THROW(BackendSettings::Load(folder.Path(), "1.2"), std::runtime_error) << text;
    }
}

TEST_F(BackendApiTest, AnAddressMakesOnlySoManyAccounts) {
    Files::WriteAtomically(folder.Path() / "backend.json", R"({"newAccountsPerHour": 3})");
    Restart(BackendSettings::Load(folder.Path(), "1.0"));
    for (const char* who : {"Ann", "Bob", "Cy"}) EXPECT_EQ(LoginFrom("127.0.0.5", who).status, 200) << who;
    // The three logins above used up the hour's allowance, so the fourth new account is turned
    // away.
    const auto refused = LoginFrom("127.0.0.5", "Dee");
    EXPECT_EQ(refused.StatusText(), "429 Too Many Requests");
    EXPECT_EQ(Engine::Json::Parse(refused.body)["error"].String(),
              "too many new accounts from this address; try again later");

    EXPECT_EQ(LoginFrom("127.0.0.5", "Ann").status, 200) << "a known player logs in as before";
    EXPECT_EQ(LoginFrom("127.0.0.6", "Dee").status, 200) << "another address";
    EXPECT_EQ(LoginFrom("", "Eve").status, 200) << "a player in the same process";
}

TEST_F(BackendApiTest, TheAccountsAreTheOperatorsAlone) {
    using enum std::filesystem::perms;
    // The folder does not exist yet, so its permissions are the ones that BackendApi gives it.
    const auto data = folder.Path() / "server";
    BackendApi(data, {}).Handle({BackendPath::GetTitleData, "{}"});
    // The mask leaves the read, write and execute bits and drops special ones such as the sticky
    // bit.
    EXPECT_EQ(std::filesystem::status(data).permissions() & all, owner_all);
    EXPECT_EQ(std::filesystem::status(data / "backend.db").permissions() & all, owner_read | owner_write);
}

TEST(AddressAllowanceTest, GivesBackOneAtATime) {
    using namespace std::chrono_literals;
    // Three in three hours means that one comes back per hour.
    AddressAllowance allowance(3, 3h);
    const auto start = AddressAllowance::Clock::time_point{} + 100h;
    // Tries count times at the given time and returns how many were granted. The times run from
    // start, not from the previous call.
    const auto takes = [&](std::chrono::minutes after, int count) {
        int taken = 0;
        for (int i = 0; i < count; ++i) taken += allowance.Take("a", start + after);
        return taken;
    };
    EXPECT_EQ(takes(0min, 4), 3);
    EXPECT_TRUE(allowance.Take("b", start)) << "each address has its own";
    EXPECT_EQ(takes(59min, 1), 0);
    EXPECT_EQ(takes(60min, 2), 1);
    // Nine hours after the last grant nine would have come back, but the allowance is capped at 3.
    EXPECT_EQ(takes(600min, 4), 3) << "no more than the whole allowance builds up";
    EXPECT_FALSE(AddressAllowance(0, 1h).Take("a", start));
}

TEST(ServerAddressTest, ReadsHostPortAndScheme) {
    EXPECT_EQ(ServerAddress::Parse("tanks.example")->port, DefaultPort);
    EXPECT_EQ(ServerAddress::Parse("https://10.0.0.2:81")->BackendUrl(), "https://10.0.0.2:81");
    // In order: no host twice, an empty port, port 0, one above 65535, a port with a letter, a
    // path, and a scheme that is not accepted.
    for (const char* text : {"", ":80", "a:", "a:0", "a:65536", "a:8x", "a/b", "ftp://a"}) {
        EXPECT_FALSE(ServerAddress::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace Net
