/*
 * Puts a real game into a room whose master is scripted, to see when it stays and when it leaves
 * for a match of its own. The stranger connects to the same server and makes the room before the
 * game searches. It then listens on its own thread for the game's request for a slot and, once a
 * share of the game's patience has passed, does what the test parameter says. The test thread
 * passes it one thing, the network id of the game's mode, through an atomic. The fixture records
 * scene loads and logged warnings, which show whether the game gave up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "game/framework/loader/ZandorSceneManager.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/multiplayer/MatchSetup.h"
#include "tests/net/rooms/TestPlayer.h"
#include "tests/scenarios/OnlineMatch.h"

namespace Quorval {
namespace {

using namespace Battle;
using Steady = std::chrono::steady_clock;

// Taken from the game itself, so the timings here follow if it changes. Battle has a Patience too,
// a limit for waiting, and is therefore named in full below.
constexpr auto Patience = DeathMatchGameMode::MasterAnswerPatience;
constexpr char RoomName[] = "strangers";

/// What the master of the strangers' room does once a game has first asked it for a slot.
enum class Master {
    // Stays connected as master, so nothing but the game's own patience can end the wait.
    Silent,
    /// Gives the slot when the game has waited most of its patience.
    AnswersLate,
    /// Hands its place to the game without a word.
    HandsOver,
};

/// A stranger who makes a room as a game would, which a game's search finds, and who as its master does only what it
/// is told. It is served on a thread of its own, since the game's driver steps nothing else.
class Stranger {
public:
    // Until the room stands, the constructing thread serves the client itself. The thread starts
    // last, and from then on only it calls Serve.
    Stranger(const ServerProcess& server, Master master)
        : master(master), peer(Net::RoomClient::DiallerFor("127.0.0.1", server.Port())) {
        Net::RoomClient& client = peer.client;
        client.Connect(QuorvalDI::ApplicationSettings::Instance().appVersionNet);
        ServeUntil([&] { return client.IsReady(); });
        Net::RoomOptions options = MatchSetup::NewRoom(static_cast<int>(Arena::Canyon), GameMode::BattleRoyale, 1);
        options.name = RoomName;
        options.maxPlayers = MaxPlayerCount(GameMode::BattleRoyale);
        client.CreateRoom(std::move(options));
        ServeUntil([&] { return client.InRoom(); });
        keeper = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                Serve();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    /// The game's mode, which the master's answer is addressed to.
    std::atomic<int> modeViewId = 0;

private:
    // Throws after ten seconds, so a server that does not answer fails the test instead of hanging
    // it.
    void ServeUntil(const std::function<bool()>& condition) {
        for (const auto end = Steady::now() + std::chrono::seconds(10); !condition();) {
            if (Steady::now() > end) throw std::runtime_error("The stranger waited in vain");
            Serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Serve() {
        const std::scoped_lock lock(mutex);
        const auto now = Steady::now();
        peer.Update(std::chrono::duration<double>(now.time_since_epoch()).count());
        for (const std::string& heard : peer.Heard()) {
            int asker = 0;
            // Only the first request sets the time, so a game that repeats its request does not
            // push the answer back.
            if (!askedAt && std::sscanf(heard.c_str(), "SendReadyRPC from %d", &asker) == 1) {
                askedAt = now;
                askerId = asker;
            }
        }
        // Both shares lie within the game's patience: if that were 10 seconds, the handover would
        // come 5 seconds after the request and the late answer after 7.
        const auto due = std::chrono::duration<double>(Patience * (master == Master::HandsOver ? 0.5 : 0.7));
        // An id of 0 means that the game's mode is not known yet, and an answer would have nowhere
        // to go. The action waits for a later round.
        if (hasActed || !askedAt || now < *askedAt + due || modeViewId == 0) return;
        hasActed = true;
        if (master == Master::AnswersLate) peer.client.CallPlayer(askerId, modeViewId, "SendTeamRPC", Net::Pack(0));
        if (master == Master::HandsOver) peer.client.HandOverMaster(askerId);
    }

    const Master master;
    std::mutex mutex;
    Net::TestPlayer peer;
    std::optional<Steady::time_point> askedAt;
    int askerId = 0;
    bool hasActed = false;
    // Declared last, so it is destroyed first: the thread is stopped and joined while the mutex
    // and the client it uses still exist.
    std::jthread keeper;
};

/// A real game whose search finds the strangers' room, and the scenes that it loads from then on.
struct StrangersRoom : testing::TestWithParam<Master> {
    StrangersRoom() {
        WaitForLobby(game);
        // One above the setting, so that the game looks for other players' rooms rather than
        // playing with bots alone.
        UserDBManager::user().Current().playerLevel = GameSettings::Instance().playingOnlyWithBotOnPlayerRank + 1;
        stranger.emplace(server, GetParam());
        // Connected after the lobby has loaded, so a lobby scene in the list would mean that the
        // game went back there.
        Scenes::Loaded().Connect(listener, [this](int index) { loaded.push_back(index); });
        Log::ClearCaptured();
        Battle::Start(game, Arena::Canyon);
        game.WaitFor(
            [&] {
                if (const Ref<BaseGameMode> mode = App::Get<IGameService>().GetGameMode())
                    stranger->modeViewId = App::Get<IZandorMultiplayerService>().GetViewIDByTransform(&mode->Self());
                return stranger->modeViewId != 0;
            },
            Battle::Patience, "the arena of the strangers' room");
        EXPECT_EQ(Use<Network>().CurrentRoom().name, RoomName);
    }

    // Counts warnings that name the strangers' room. The log is cleared just before the match, so
    // earlier entries do not count.
    static int GiveUpsLogged() {
        return std::ranges::count_if(Log::Captured(), [](const Log::Entry& entry) {
            return entry.level == Log::Level::Warning && entry.text.find(RoomName) != std::string::npos;
        });
    }

    // The order of these members matters: the server needs the folder, and the game needs the
    // server's address. Destruction runs backwards, so the stranger goes before the game and the
    // server after both.
    Files::TemporaryFolder data;
    ServerProcess server{data.Path() / "server"};
    Driver game{{.runtime = {.dataFolder = data.Path() / "game", .server = server.Address(), .seed = 1},
                 .returningPlayer = true}};
    std::optional<Stranger> stranger;
    Owner listener;
    std::vector<int> loaded;
};

TEST_P(StrangersRoom, AGameLeavesOnlyAMasterWhoNeverAnswersItForAMatchOfItsOwn) {
    Network& network = Use<Network>();
    if (GetParam() != Master::Silent) {
        game.WaitFor([] { return BaseGameMode::OurTeam() >= 0; }, Battle::Patience, "a slot");
        // Twice the patience after the slot was given, a give-up timer left running would have
        // fired.
        game.Wait(2 * Patience);
        EXPECT_EQ(network.CurrentRoom().name, RoomName);
        EXPECT_EQ(GiveUpsLogged(), 0);
        EXPECT_EQ(std::ranges::count(loaded, static_cast<int>(Arena::Canyon)), 1);
        return;
    }
    const double joined = Clock::RealTime();
    const auto isSeated = [&] {
        // The name is compared because the game is already in a room, the strangers', when the
        // wait begins.
        return network.InRoom() && network.CurrentRoom().name != RoomName && BaseGameMode::OurTeam() >= 0 &&
               HasOurTank();
    };
    // Allows for the patience that must run out first and then for setting up the new match.
    game.WaitFor(isSeated, Patience + Battle::Patience, "a match of its own");
    EXPECT_GE(Clock::RealTime() - joined, Patience);
    EXPECT_TRUE(network.IsMaster());
    EXPECT_EQ(network.CurrentRoom().properties.Get<int>(RoomKey::Arena), static_cast<int>(Arena::Canyon));
    EXPECT_EQ(network.CurrentRoom().properties[RoomKey::Mode].As<GameMode>(), GameMode::BattleRoyale);
    // The game moves straight from one match to the other, without passing through the lobby.
    EXPECT_EQ(std::ranges::count(loaded, ZandorSceneManager::LobbyScene), 0);
    EXPECT_EQ(GiveUpsLogged(), 1);
    WaitForPhase(game, GamePhase::TestPlaying);
}

std::string NameOf(const testing::TestParamInfo<Master>& info) {
    // Follows the order of the enumerators. One added without a name here makes at() throw instead
    // of reading past the end.
    constexpr std::array names{"Silent", "AnswersLate", "HandsOver"};
    return names.at(static_cast<std::size_t>(info.param));
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, StrangersRoom, testing::Values(Master::Silent, Master::AnswersLate, Master::HandsOver),
                         NameOf);

}  // namespace
}  // namespace Quorval
