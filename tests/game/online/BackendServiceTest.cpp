/*
 * Checks login, account identity, leaderboards and linked sign-ins, with the game playing alone,
 * against a server process, and against an HTTP front inside the test. The address in `server`
 * takes effect on a restart, and requests finish only while frames run, so a test asks or
 * notifies, calls Settle, and then looks at the result. The profile folder and the server's folder
 * outlast restarts, which is how the tests see what is kept. The Willing providers agree at once,
 * inside the call.
 */
#include <csignal>
#include <thread>

#include "engine/device/SignIn.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserPlayersRaitingTable.h"
#include "game/data/playerdb/UserTable.h"
#include "game/online/backend/BackendConnection.h"
#include "game/online/backend/IBackendService.h"
#include "game/online/platform/GamesPlatformService.h"
#include "net/backend/BackendApi.h"
#include "net/backend/HttpFront.h"
#include "tests/game/data/ProfileTest.h"
#include "tests/net/backend/BackendTestPlayer.h"
#include "tests/support/ServerProcess.h"

namespace Quorval {
namespace {

// There is no session until LogIn, which stores it before calling back. Its "7" later turns up at
// the end of the avatar address.
struct WillingSocialNetwork : ISocialProvider {
    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> done) override { done(); }
    void LogIn(const std::vector<std::string>&, std::function<void()> done) override {
        session = {"me", "7"};
        done();
    }
    std::optional<Session> CurrentSession() const override { return session; }

    std::optional<Session> session;
};

// User id and auth code stay empty until `signedIn` is set, so one object can play both the
// signed-out and the signed-in player. Scores are kept in the order of arrival.
struct WillingGamesService : IGamesServiceProvider {
    bool IsAvailable() const override { return true; }
    // The flag is set before the callback runs, so a callback that asks for the auth code right
    // away finds it.
    void Authenticate(const Options&, std::function<void(bool)> done) override { done(signedIn = true); }
    std::string LocalUserId() const override { return signedIn ? "me" : ""; }
    std::string ServerAuthCode() const override { return signedIn ? "code" : ""; }
    void ReportScore(const std::string&, std::int64_t score, std::function<void(bool)> done) override {
        scores.push_back(score);
        done(true);
    }

    bool signedIn = false;
    std::vector<std::int64_t> scores;
};

struct BackendServiceTest : ProfileTest {
    static IBackendService& backend() { return App::Get<IBackendService>(); }

    void PlayOn(const std::string& address) {
        server = address;
        Restart();
    }

    /// Lets every request finish, without game time running away from the network.
    void Settle() {
        for (; !Use<BackendConnection>().Client().IsIdle(); std::this_thread::yield()) runtime->Step(0);
    }

    /// Gives the game seconds that it took.
    double Login() {
        const double start = Clock::PreciseTime();
        const RoutineHandle login = App::Instance->Run(backend().LoginBackend());
        // Outstanding requests finish first at no cost in game time; after that time moves in
        // steps of 0.01 while the routine still waits. The result therefore measures the login's
        // own waiting more than the speed of the network.
        for (Settle(); login.IsRunning();) runtime->Step(0.01);
        return Clock::PreciseTime() - start;
    }

    // Takes any of the leaderboard requests as a method pointer. The result stays empty if the
    // callback isn't called, as before a login, which differs from an answer with no rows. The
    // callback writes to a local variable, so Settle has to come before the return.
    std::optional<Net::Leaderboard> Ask(void (IBackendService::*request)(Behaviour&,
                                                                         IBackendService::LeaderboardCallback)) {
        std::optional<Net::Leaderboard> answer;
        (backend().*request)(*App::Instance, [&](const auto& rows) { answer = rows; });
        Settle();
        return answer;
    }

    // A second player without a game, who speaks to the same server over HTTP.
    static Net::BackendTestPlayer Rival(const std::string& address) {
        return Net::BackendTestPlayer(std::make_unique<Net::HttpBackendTransport>("http://" + address));
    }

    static bool Logged(const std::string& text) {
        return std::ranges::any_of(Log::Captured(),
                                   [&](const Log::Entry& entry) { return entry.text.ends_with(text); });
    }

    Files::TemporaryFolder serverData;
};

TEST_F(BackendServiceTest, ALonePlayerLogsInAndKeepsTheSameIdEverywhere) {
    EXPECT_FALSE(Ask(&IBackendService::GetLocalLeaderBoard));
    EXPECT_LT(Login(), 1);
    const std::string id = backend().BackendId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(backend().AppVersionsList()->size(), 1u);

    Stop();
    // Overwrites the local database with bytes that are no database; the login must still succeed.
    // The game is stopped first so that it doesn't hold the file while it changes.
    Files::WriteAtomically(folder.Path() / "backend/backend.db", std::string(4096, 'x'));
    Start();
    Login();
    EXPECT_TRUE(backend().IsLoggedIn());

    Files::WriteAtomically(serverData.Path() / "backend.json", R"({"titleData": {"AppVersions": "1;2;"}})");
    const ServerProcess remote(serverData.Path());
    PlayOn(remote.Address());
    Login();
    // The trailing semicolon in "1;2;" yields an empty last entry, which is kept.
    EXPECT_EQ(backend().AppVersionsList(), (std::vector<std::string>{"1", "2", ""}));
    // The id that the player got while alone is also the one on a server that has not seen this
    // player before.
    EXPECT_EQ(backend().BackendId(), id);
}

// It used to be replaced without a word, and with it went the player's account.
TEST_F(BackendServiceTest, ADamagedDeviceIdIsSetAsideAndReported) {
    const std::filesystem::path file = folder.Path() / "device-id";
    Login();
    const std::string id = backend().BackendId();
    const std::string secret = Files::Read(file).value();
    // Replaces the id file while the game is stopped, logs in again and returns how many times the
    // damage was reported. The log is cleared just before the start, so earlier reports don't
    // count.
    const auto damage = [&](const std::string& bytes) {
        Stop();
        Files::WriteAtomically(file, bytes);
        Log::ClearCaptured();
        Start();
        Login();
        return std::ranges::count_if(Log::Captured(), [](const Log::Entry& entry) {
            return entry.text.starts_with("The device id is damaged and was set aside");
        });
    };

    EXPECT_EQ(damage(secret + "\n"), 0) << "a line end is no damage";
    EXPECT_EQ(backend().BackendId(), id);
    // Cut to 20 characters the id is unusable, so the player gets a new one and the remains are
    // set aside.
    EXPECT_EQ(damage(secret.substr(0, 20)), 1);
    EXPECT_NE(backend().BackendId(), id);
    EXPECT_EQ(damage("not an id"), 1);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), secret.substr(0, 20)) << "the first is kept";
    // The second damaged file gets a numbered name, so the remains of the original id aren't
    // overwritten.
    EXPECT_EQ(Files::Read(file.string() + ".damaged-2"), "not an id");
    EXPECT_EQ(damage(secret), 0);
    EXPECT_EQ(backend().BackendId(), id) << "the mended id brings the account back";
}

TEST_F(BackendServiceTest, WithoutAServerTheLoginGivesUp) {
    // The temporary server lives until PlayOn has returned and is gone when Login runs, so the
    // address is well formed but nobody answers there.
    PlayOn(ServerProcess(serverData.Path()).Address());
    // Between 10.0 and 10.6 seconds of game time, after which the login routine ends without a
    // session.
    EXPECT_NEAR(Login(), 10.3, 0.3);
    EXPECT_FALSE(backend().IsLoggedIn());
}

TEST_F(BackendServiceTest, NameAndRatingReachAnotherPlayerAndSurviveAKill) {
    // Held in an optional so that the same variable can take a second server over the same data
    // folder.
    std::optional<ServerProcess> remote(std::in_place, serverData.Path());
    PlayOn(remote->Address());
    Login();
    App::Notify(NotificationType::BackendUpdateName, std::string("Ann"));
    App::Notify(NotificationType::BackendUpdateRating, 120);
    Settle();

    // SIGKILL leaves the process no chance to save on the way out, so name and rating must already
    // be on disk.
    remote->Stop(SIGKILL);
    remote.emplace(serverData.Path());
    // The address is read again because the new process need not have the old port.
    auto bob = Rival(remote->Address());
    bob.Join("Bob", 100);
    EXPECT_EQ(bob.Board(), "0:Ann=120 1:Bob=100");
}

TEST_F(BackendServiceTest, ANameChosenWhilePlayingAloneFollowsThePlayerToAServer) {
    service().SetPlayerName("Ann");
    const ServerProcess remote(serverData.Path());
    PlayOn(remote.Address());
    Login();
    // The name was set before any server was known; the rating is sent here to give the player a
    // row on the board.
    App::Notify(NotificationType::BackendUpdateRating, 120);
    Settle();
    auto bob = Rival(remote.Address());
    bob.Join("Bob", 100);
    EXPECT_EQ(bob.Board(), "0:Ann=120 1:Bob=100");
}

TEST_F(BackendServiceTest, TheBestPositionIsKeptEvenWhenTheAskerHasGone) {
    const ServerProcess remote(serverData.Path());
    PlayOn(remote.Address());
    Login();
    Rival(remote.Address()).Join("Bob", 100);
    // Without a rating the player has no row, so the answer is present but empty and the best
    // position stays unset.
    EXPECT_TRUE(Ask(&IBackendService::GetGlobalLeaderBoardPlayerPosition)->empty());
    EXPECT_EQ(profile().maxLeaderBoardPosition, UserRecord::NoLeaderBoardPosition);

    // Positions count from 0. Against Bob's 100, a rating of 50 gives place 1 and 150 gives place
    // 0; falling back to 50 must leave the best at 0.
    for (const auto& [rating, best] : {std::pair{50, 1}, {150, 0}, {50, 0}}) {
        App::Notify(NotificationType::BackendUpdateRating, rating);
        // The asking Behaviour is destroyed at the end of this statement, before the answer
        // arrives. Its callback must not run, yet the position still has to reach the profile.
        backend().GetGlobalLeaderBoardPlayerPosition(*std::make_unique<Behaviour>(), [](const auto&) { FAIL(); });
        Settle();
        EXPECT_EQ(profile().maxLeaderBoardPosition, best);
    }
}

TEST_F(BackendServiceTest, SignInsAreLinkedOnlyWhenTheServerCanVerifyThem) {
    int linked = 0;
    Login();
    // No social provider is set yet; the next attempt has a willing one, but the game still plays
    // alone, so neither may link.
    backend().SocialLogin(*App::Instance, [&] { ++linked; });
    EXPECT_FALSE(backend().IsLoggedInSocial());
    Use<SignIn>().SetSocial(std::make_shared<WillingSocialNetwork>());
    backend().SocialLogin(*App::Instance, [&] { ++linked; });
    Settle();
    EXPECT_EQ(linked, 0);

    const Files::TemporaryFolder content;
    std::filesystem::create_directory(content.Path() / "Settings");
    Files::WriteAtomically(content.Path() / "Settings/OnlineSettings.asset.json",
                           R"({"socialPictureUrl": "https://pictures.example/{0}"})");
    // Read when the game starts again, so it must be set before PlayOn.
    contentFolders = {content.Path()};
    // The verifier accepts any token, takes it as the account's id and names "bob" as its one
    // friend. That makes Bob, who links as "bob" below, a friend of the game's player, and leaves
    // the stranger out.
    Net::BackendApi api(serverData.Path(), {.titleData = {{"AppVersions", "1"}}},
                        [](Net::LinkKind, const std::string& token) {
                            return Net::ExternalAccount{token, {"bob"}};
                        });
    // Built on `api`, which is declared first and so outlives it.
    const Net::HttpFront front(api, {"127.0.0.1"});
    PlayOn("127.0.0.1:" + std::to_string(front.Port()));
    auto bob = Rival(server);
    bob.Join("Bob", 100);
    bob.Link("bob", false);
    Rival(server).Join("Stranger", 200);

    Login();
    App::Notify(NotificationType::BackendUpdateRating, 50);
    Use<SignIn>().SetSocial(std::make_shared<WillingSocialNetwork>());
    backend().SocialLogin(*App::Instance, [&] { ++linked; });
    const Net::Leaderboard friends = Ask(&IBackendService::GetFriendsLeaderboard).value();
    EXPECT_EQ(linked, 1);
    // Bob and the player; the stranger is missing despite the highest rating of 200.
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].profile.displayName, "Bob");
    EXPECT_EQ(friends[1].profile.avatarUrl, "https://pictures.example/7");

    Use<SignIn>().SetGamesService(std::make_shared<WillingGamesService>());
    // Not signed in yet, so there is no auth code and the attempt ends with a log line.
    backend().LinkToGamesService();
    EXPECT_TRUE(Logged("ServerAuthCode is null"));
    // Links from inside the sign-in callback, at the first moment when the code exists.
    Use<SignIn>().GamesService().Authenticate({}, [](bool) { backend().LinkToGamesService(); });
    Settle();
    EXPECT_TRUE(Logged("OnLinkGamesServiceSuccess"));
}

TEST_F(BackendServiceTest, ARatingEarnedInBattleIsReportedToTheGamesService) {
    const auto provider = std::make_shared<WillingGamesService>();
    provider->signedIn = true;
    Use<SignIn>().SetGamesService(provider);
    const int before = UserDBManager::user().Current().playerExp;
    UserDBManager::user().AddExp(25, true);
    // The score is the player's total experience after the gain, not the 25 that were added.
    EXPECT_EQ(provider->scores, (std::vector<std::int64_t>{before + 25}));
}

TEST_F(BackendServiceTest, TheGamesServiceGetsScoresInOrderAndItsRowsAreCached) {
    const auto provider = std::make_shared<WillingGamesService>();
    Use<SignIn>().SetGamesService(provider);
    GamesPlatformService games(*App::Instance);
    // Nobody is signed in, so the scores wait, and a step alone doesn't send them. After the
    // sign-in the next step sends them in order, the negative one included, and a later score goes
    // out at once without a step.
    for (const int score : {30, -10, 20}) games.ReportScore(score);
    Step();
    EXPECT_TRUE(provider->scores.empty());
    provider->signedIn = true;
    Step();
    games.ReportScore(5);
    EXPECT_EQ(provider->scores, (std::vector<std::int64_t>{30, -10, 20, 5}));

    // One of the four rows is cached: "unknown" has no profile, "low" at rank 51 lies just beyond
    // the last rank kept, and the player's own row is logged instead, as "Me = 5". The profiles
    // come in another order than the scores, so they have to be matched by id.
    const IGamesServiceProvider::Score scores[] = {
        {"top", 50, 900}, {"unknown", 2, 1}, {"low", 51, 800}, {"me", 120, 5}};
    const IGamesServiceProvider::UserProfile profiles[] = {{"me", "Me"}, {"low", "Low"}, {"top", "Top"}};
    games.OnLeaderboardUsersLoaded(scores, profiles, false);
    const auto rows = UserDBManager::userPlayersRaiting().GetAllRecords(PlayerRaitingRecordTypes::All);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->playerName, "Top");
    EXPECT_TRUE(Logged("Me = 5"));
}

}  // namespace
}  // namespace Quorval
