/*
 * Covers finding, creating and leaving rooms, first with the game alone and then against a real
 * server process with other players. The Multiplayer fixture steps the engine by fixed amounts, so
 * timings such as retries can be checked by counting log lines. Matchmaking adds the server and
 * must run in real time, since replies come from another process; RunUntil therefore sleeps, steps
 * the game and updates the other players together. Hosts set up rooms with chosen properties, and
 * the tests check which room the game ends up in or leaves.
 */
#include <gmock/gmock.h>

#include <list>
#include <set>
#include <thread>

#include "engine/scene/Scenes.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/services/IDBDataService.h"
#include "game/framework/network/Network.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/MatchSetup.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "game/online/multiplayer/RecentArenas.h"
#include "game/tutorial/ITutorialService.h"
#include "net/rooms/transport/EnetTransport.h"
#include "tests/game/data/ProfileTest.h"
#include "tests/net/rooms/TestPlayer.h"
#include "tests/support/ServerProcess.h"

namespace Quorval {
namespace {

constexpr int Depth = IZandorMultiplayerService::ROOM_SEARCH_COUNT;
constexpr GameMode Mode = GameMode::BattleRoyale;

struct Multiplayer : ProfileTest {
    static IZandorMultiplayerService& multiplayer() { return App::Get<IZandorMultiplayerService>(); }
    static Network& network() { return Use<Network>(); }
    static const Net::Room& room() { return network().CurrentRoom(); }
    // One level above the limit for playing with bots alone; at or below it a search gives an
    // offline room.
    static void RankUp() { profile().playerLevel = settings().playingOnlyWithBotOnPlayerRank + 1; }
    // Counts entries containing the text since the log was last cleared, so tests clear it before
    // the action they measure.
    static int LinesLogged(std::string_view text) {
        return std::ranges::count_if(Log::Captured(),
                                     [&](const Log::Entry& entry) { return entry.text.find(text) != text.npos; });
    }

    void Wait(double seconds) {
        for (; seconds > 0; seconds -= 0.05) runtime->Step(0.05);
    }
};

TEST_F(Multiplayer, ABeginnerGetsAnOfflineRoomOfOneSeat) {
    profile().playerName = "Ada";
    multiplayer().ConnectAndJoinRandomRoom(4, Mode, Depth);
    Wait(1.4);
    // The offline room is not immediate: it appears between 1.4 and 1.8 seconds after the request.
    EXPECT_FALSE(network().InRoom());
    Wait(0.4);

    EXPECT_TRUE(network().IsOffline());
    EXPECT_EQ(room().maxPlayers, 1);
    EXPECT_EQ(multiplayer().TargetGameLevel(), 4);
    EXPECT_EQ(room().properties[RoomKey::Mode].As<GameMode>(), Mode);
    // The default of -1 tells a missing property apart from one that is present and zero.
    EXPECT_EQ(room().properties.Get(RoomKey::TestPlayStart, -1.f), 0);
    EXPECT_EQ(room().properties.Get(RoomKey::SpawnDialogTime, -1.0), 0);
    EXPECT_THAT(multiplayer().RoomToken(), testing::StartsWith(profile().backendId + "-"));
    EXPECT_EQ(network().LocalPlayer().nickName, "Ada");
    EXPECT_EQ(network().LocalPlayer().properties.Get<int>(PlayerKey::Team), -1);
}

TEST_F(Multiplayer, TheTutorialsRoomIsHiddenAndAMapThatIsNoArenaMakesNone) {
    multiplayer().CreateRoom(99, Mode, 1);
    Wait(0.2);
    EXPECT_FALSE(network().InRoom());

    RankUp();
    App::Get<ITutorialService>().IsTutorialRun = true;
    multiplayer().JoinRandomRoom(IZandorMultiplayerService::RANDOM_MAP_ID, Mode, Depth);
    Wait(0.2);
    // A random map during the tutorial means arena 3, and the room has one seat even though the
    // player's rank would allow an online one.
    EXPECT_EQ(multiplayer().TargetGameLevel(), 3);
    EXPECT_TRUE(network().InRoom() && room().maxPlayers == 1 && !room().isOpen && !room().isVisible);
}

TEST_F(Multiplayer, OfTwoSearchesTheLastTriesSevenTimesAndCreatesAFullSizeRoom) {
    RankUp();
    // A token left from an earlier room must not keep the search from ending in a new room.
    multiplayer().SetRoomToken("stale-1.5");
    Log::ClearCaptured();
    multiplayer().ConnectAndJoinRandomRoom(3, Mode, Depth);
    Wait(0.5);
    multiplayer().ConnectAndJoinRandomRoom(4, Mode, Depth);
    multiplayer().StopRandomJoinCycle();
    Wait(12);

    // Seven in total, so the first search added no attempts of its own after being replaced.
    EXPECT_EQ(LinesLogged("JoinRandomRoom: "), 7);
    EXPECT_EQ(LinesLogged("Retrying"), 0);
    EXPECT_FALSE(network().IsOffline());
    EXPECT_EQ(room().maxPlayers, 20);
    EXPECT_EQ(multiplayer().TargetGameLevel(), 4);
}

TEST_F(Multiplayer, LeavingTheWaitAtAnyMomentLeavesNoRoom) {
    RankUp();
    // Fifty or so rounds leave at each 0.05 second point of the wait, to catch a join that is
    // about to happen.
    for (double waited = 0; waited < 2.5; waited += 0.05) {
        multiplayer().ConnectAndJoinRandomRoom(3, Mode, Depth);
        Wait(waited);
        multiplayer().LeaveRoom(false);
        multiplayer().SwitchToOffline();
        // Long enough for a leftover attempt to show itself as a room before the check.
        Wait(7);
        ASSERT_TRUE(network().IsOffline() && network().IsReady() && !network().InRoom()) << waited;
    }
}

TEST_F(Multiplayer, AServerThatNeverAnswersIsTriedAgainAndAgain) {
    // The transport holds a port but is not updated, so the client's calls go unanswered rather
    // than being refused.
    const Net::EnetTransport deaf({.address = "127.0.0.1"});
    server = fmt::format("127.0.0.1:{}", deaf.Port());
    // The new server address takes effect for the app that this restart creates.
    Restart();
    Log::ClearCaptured();
    multiplayer().Connect();
    Wait(16);
    multiplayer().SwitchToOffline();
    Wait(16);
    EXPECT_EQ(LinesLogged("Retrying (3) ..."), 1);
    // Three retries came in the first 16 seconds; a fourth would mean that going offline did not
    // stop them.
    EXPECT_EQ(LinesLogged("Retrying"), 3);
}

TEST_F(Multiplayer, TheFilterPassesOverRecentArenasAndQuotesOnlySoundTokens) {
    using namespace MatchSetup;
    profile().playerLevel = 1;
    // The general filter names mode, arenas and further limits. With a sound token, the filter
    // below drops the mode, arena and C7 conditions, so a closed match can be found again.
    const std::string either = "C1 = 1 AND (C0 = 3 OR C0 = 4) AND C7 = 0 AND C6 <= 1 AND C0 >= 0";
    EXPECT_EQ(GetRoomSearchFilter(Mode, ""), either);
    // This token holds a quote that would end the string and change the condition, so it is
    // treated as if there were none.
    EXPECT_EQ(GetRoomSearchFilter(Mode, "x' OR C5 != '"), either);
    EXPECT_EQ(GetRoomSearchFilter(Mode, "ab-1.5"), "C5 = 'ab-1.5' AND C6 <= 1 AND C0 >= 0");
    Use<RecentArenas>().Add(3);
    EXPECT_EQ(GetRandomMapFilter(1), "C0 = 4");
    Use<RecentArenas>().Add(4);
    // With both arenas recent nothing would be left to choose, so both are offered again.
    EXPECT_EQ(GetRandomMapFilter(1), "(C0 = 3 OR C0 = 4)");
    Use<RecentArenas>().Add(3);
    // For 0 only arena 3 qualifies, so it is named although it was just played.
    EXPECT_EQ(GetRandomMapFilter(0), "C0 = 3");
}

TEST_F(Multiplayer, BotsTakeTurnsWithTheTanksAndEpicOnesAreRationed) {
    const IDBDataService& tanks = App::Get<IDBDataService>();
    const std::size_t count = tanks.GetTankList(TankPlaceTypes::Hangar).size();
    // The method hands out upgrade ids, so the rarity has to be looked up through the tank that
    // the upgrade belongs to.
    const auto isEpic = [&](int id) {
        return Item(tanks.GetTankRecordByUpgradeId(id)->idItem).rarity == ItemRarity::Epic;
    };

    std::set<int> firstRound;
    for (std::size_t bot = 0; bot < count; ++bot) {
        // Each bot starts with an empty list, so the variety in this round comes from the
        // service's own memory of earlier picks, not from the list.
        std::vector<int> own;
        int epics = 1;
        const int id = multiplayer().GetRandomBotIdTankUpgrade(own, epics, false, 2);
        EXPECT_EQ(tanks.GetTankUpgradeRecordById(id)->upgradeLevel, 2);
        // An epic tank uses up one of the allowed epics; any other leaves the number alone.
        EXPECT_EQ(epics, isEpic(id) ? 0 : 1);
        firstRound.insert(id);
    }
    EXPECT_EQ(firstRound.size(), count);

    std::vector<int> own;
    int epics = 0;
    while (multiplayer().GetRandomBotIdTankUpgrade(own, epics, false, 2) != 0) ASSERT_LE(own.size(), count);
    // With no epics allowed, one bot can collect each remaining tank once, after which the method
    // returns 0.
    std::erase_if(firstRound, isEpic);
    EXPECT_THAT(own, testing::UnorderedElementsAreArray(firstRound));
}

/// The game and other players on a real server.
struct Matchmaking : Multiplayer {
    Matchmaking() {
        server = process.Address();
        // The base fixture has already started an app without this address, hence the restart; the
        // rank belongs to the new app and is set after it.
        Restart();
        RankUp();
        multiplayer().Connect();
        RunUntil([] { return network().InLobby(); });
    }

    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            // At 5 milliseconds a frame this gives up after at least 25 seconds, instead of
            // hanging on a reply that does not come.
            if (frame == 5000) throw std::runtime_error("The condition never came true");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime->Step(0.005);
            // The other players have no loop of their own; without this update their clients would
            // neither send nor receive.
            for (Net::TestPlayer& other : others) other.Update(Clock::RealTime());
        }
    }

    Net::RoomClient& Other() {
        // The list keeps its elements in place as it grows, so the references returned here stay
        // valid while more players are added.
        Net::RoomClient& client = others.emplace_back(Net::RoomClient::DiallerFor("127.0.0.1", process.Port())).client;
        client.Connect(ApplicationSettings::Instance().appVersionNet);
        RunUntil([&] { return client.IsReady(); });
        return client;
    }

    Net::RoomClient& Host(std::string name, const Net::Properties& changes) {
        Net::RoomOptions options = MatchSetup::NewRoom(4, Mode, 1);
        options.name = std::move(name);
        options.maxPlayers = 20;
        // Applied last, so that a test can replace a good property with a faulty one.
        options.properties.Apply(changes);
        Net::RoomClient& client = Other();
        client.CreateRoom(options);
        RunUntil([&] { return client.InRoom(); });
        return client;
    }

    void Search() {
        multiplayer().JoinRandomRoom(3, Mode, Depth);
        RunUntil([] { return network().InRoom(); });
    }

    void Leave() {
        multiplayer().LeaveRoom(false);
        // Leaving takes a round trip to the server, and the next search has to start from the
        // lobby.
        RunUntil([] { return network().InLobby(); });
    }

    Files::TemporaryFolder serverData;
    ServerProcess process{serverData.Path(), {"--region", "eu"}};
    // Declared after the server process so that the players are destroyed before it is.
    std::list<Net::TestPlayer> others;
};

TEST_F(Matchmaking, ASearchSkipsClosedMatchesExceptTheOneItHasATokenFor) {
    EXPECT_EQ(profile().networkRegion, "eu");
    Host("begun", {{RoomKey::Phase, GamePhase::TeamChosing}});
    Net::RoomClient& closed = Host("closed", {{RoomKey::Closed, 1}, {RoomKey::Token, "mine-2.5"}});
    Host("open", {{RoomKey::Token, "it's"}});

    Search();
    EXPECT_EQ(room().name, "open");
    // The search asked for arena 3 and accepted a room on 4; the target follows the room that was
    // joined.
    EXPECT_EQ(multiplayer().TargetGameLevel(), 4);
    // The room's own token contains a quote and is not taken over.
    EXPECT_EQ(multiplayer().RoomToken(), "");
    EXPECT_FALSE(network().IsQueueRunning());
    Leave();

    multiplayer().SetRoomToken("mine-2.5");
    Search();
    EXPECT_EQ(room().name, "closed");
    // Joining leaves the queue stopped, and the host's change below reaches the game once it runs.
    network().SetQueueRunning(true);
    closed.SetRoomProperties({{RoomKey::Token, ""}});
    RunUntil([] { return multiplayer().RoomToken().empty(); });
}

TEST_F(Matchmaking, ARoomThatNamesNoArenaOrModeIsLeft) {
    const Net::Properties faults[] = {
        {{RoomKey::Arena, 99}}, {{RoomKey::Arena, "3"}}, {{RoomKey::Mode, 7}}, {{RoomKey::Mode, nullptr}}};
    for (const Net::Properties& fault : faults) {
        // The list of players grows with each round, so each room gets a new name.
        const std::string name = std::to_string(others.size());
        Host(name, fault);
        multiplayer().JoinRoom(name);
        // The host is member 1 and the game member 2; the host hearing it leave proves that the
        // game did get in first.
        RunUntil([&] { return testing::Value(others.back().Heard(), testing::Contains("2 left")); });
        RunUntil([] { return network().InLobby(); });
    }
}

TEST_F(Matchmaking, TheMasterKeepsTheMeanRating) {
    profile().playerExp = 1000;
    Search();
    // The game made the room with 1000, and the others stay in it: 2500 / 2 = 1250, then 3200 / 3
    // = 1067 rounded. A rating that is no number counts as 0, so 3200 / 4 = 800.
    const std::pair<Net::Value, int> ratingsAndMeans[] = {{1500, 1250}, {700, 1067}, {"high", 800}};
    for (const auto& [rating, mean] : ratingsAndMeans) {
        Net::RoomClient& other = Other();
        // Set before joining, so the rating is there when the master first sees the player.
        other.SetPlayerProperties({{PlayerKey::Rating, rating}});
        other.JoinRoom(room().name);
        RunUntil([&, mean = mean] { return other.CurrentRoom().properties.Get<int>(RoomKey::MeanRating) == mean; });
    }
}

}  // namespace
}  // namespace Quorval
