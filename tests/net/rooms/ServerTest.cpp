#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <list>
#include <thread>
#include <vector>

#include "net/rooms/transport/EnetTransport.h"
#include "tests/net/rooms/TestPlayer.h"
#include "tests/support/ServerProcess.h"

namespace Net {
namespace {

using testing::ElementsAre;

class Server : public testing::Test {
protected:
    /// Plays in real time until the condition holds; throws when it never does.
    void Until(const std::function<bool()>& condition) {
        using namespace std::chrono;
        for (const auto start = steady_clock::now(); !condition(); std::this_thread::sleep_for(2ms)) {
            if (steady_clock::now() - start > 30s) throw std::runtime_error("waited in vain");
            const double now = duration<double>(steady_clock::now().time_since_epoch()).count();
            for (TestPlayer& player : players) player.Update(now);
        }
    }

    TestPlayer& Connect(std::string version = "1") {
        TestPlayer& player = players.emplace_back(RoomClient::DiallerFor("127.0.0.1", server.Port()));
        player.client.Connect(std::move(version));
        Until([&] { return player.client.IsReady(); });
        return player;
    }

    TestPlayer& Search(std::string version = "1") {
        TestPlayer& player = Connect(std::move(version));
        player.Heard();
        player.client.JoinRandomRoom("", "", 20);
        Until([&] { return player.client.IsReady(); });
        return player;
    }

    /// Another process, which hosts a room with a tank of its own and a bot.
    void HostForever() {
        TestPlayer& master = Connect();
        master.client.CreateRoom({.name = "room", .maxPlayers = 20});
        Until([&] { return master.client.InRoom(); });
        master.streamedViewId = master.SpawnOwn("Tank");
        master.SpawnForRoom("Bot");
        fmt::print(stderr, "hosting\n");
        for (std::size_t shown = master.objects.size();; shown = master.objects.size()) {
            Until([&] { return master.objects.size() != shown; });
            fmt::print(stderr, "sees {} objects\n", master.objects.size());
        }
    }

    /// Another process, which goes as far into joining as the stage says and then waits to be killed.
    void JoinAndHang(int stage) {
        if (stage == 0) {
            EnetTransport bare("127.0.0.1", server.Port());
            while (bare.Receive().empty()) bare.Wait(std::chrono::milliseconds(10));
            fmt::print(stderr, "stage 0\n");
            for (;;) {
                bare.Receive();
                bare.Wait(std::chrono::milliseconds(10));
            }
        }
        TestPlayer& player = Connect();
        if (stage >= 2) {
            player.client.JoinLobby("");
            Until([&] { return player.client.InLobby(); });
        }
        if (stage >= 3) {
            if (stage == 3) player.client.CreateRoom({.name = "alone"});
            if (stage == 4) player.client.JoinRoom("room");
            Until([&] { return player.client.InRoom(); });
            const int junk = player.SpawnOwn("Junk");
            player.client.Call(Target::AllBuffered, junk, "Kept", {});
        }
        fmt::print(stderr, "stage {}\n", stage);
        Until([] { return false; });
    }

    Engine::Files::TemporaryFolder folder;
    ServerProcess server{folder.Path(), {"--timeout", "1500", "--max-per-address", "4"}};
    std::list<TestPlayer> players;
};

// A folder made before with the usual mode kept it, while the accounts in it were made the operator's alone.
TEST(ServerData, AFolderThatOthersCouldLookIntoBecomesTheOperatorsAlone) {
    using enum std::filesystem::perms;
    const Engine::Files::TemporaryFolder home;
    const std::filesystem::path data = home.Path() / "server";
    std::filesystem::create_directory(data);
    std::filesystem::permissions(data, owner_all | group_read | group_exec | others_read | others_exec);
    const ServerProcess server{data};
    EXPECT_EQ(std::filesystem::status(data).permissions() & all, owner_all);
    EXPECT_EQ(std::filesystem::status(data / "backend.db").permissions() & all, owner_read | owner_write);
}

TEST_F(Server, ProcessesMeetAndAKilledMasterPassesItsRoomOn) {
    ChildProcess master([&] { HostForever(); });
    master.ReadAfter("hosting");

    EXPECT_THAT(Search("2").Heard(), ElementsAre("search: no room matches"));
    TestPlayer& heir = Search();
    TestPlayer& witness = Search();
    Until([&] { return witness.objects.size() == 2 && !witness.states.empty(); });
    EXPECT_THAT(witness.Heard(), ElementsAre("joined room as 3", "spawn Tank", "spawn Bot"));

    master.Stop(SIGKILL);
    Until([&] { return heir.client.IsMaster(); });
    const int bot = heir.objects.begin()->first;
    heir.streamedViewId = bot;
    Until([&] { return witness.states.contains(bot) && witness.client.MasterId() == 2; });
    EXPECT_THAT(witness.Heard(), ElementsAre("despawn Tank", "master 2", "1 left"));

    EXPECT_TRUE(server.Stop(SIGTERM));
    Until([&] { return !witness.client.IsConnected(); });
    EXPECT_THAT(witness.Heard(), ElementsAre("lost", "left", "disconnected"));
}

TEST_F(Server, AProcessKilledAtAnyStageOfJoiningLeavesNothingBehind) {
    ChildProcess host([&] { HostForever(); });
    host.ReadAfter("hosting");
    // In batches, as one address gets only four connections here.
    for (const std::vector<int>& batch : {std::vector{0, 1, 2}, std::vector{3, 4}}) {
        std::list<ChildProcess> peers;
        for (const int stage : batch) {
            peers.emplace_back([&, stage] { JoinAndHang(stage); }).ReadAfter(fmt::format("stage {}", stage));
        }
        // What a guest of the host's room has made has reached the hub once the host sees it.
        const bool hasGuest = std::ranges::find(batch, 4) != batch.end();
        const int seen = hasGuest ? std::stoi(host.ReadAfter("sees ")) : 0;
        for (ChildProcess& peer : peers) peer.Stop(SIGKILL);
        for (std::size_t dropped = 0; dropped < batch.size(); ++dropped) server.ReadAfter(" disconnected");
        if (hasGuest) {
            EXPECT_EQ(std::stoi(host.ReadAfter("sees ")), seen - 1);
        }
    }

    TestPlayer& witness = Connect();
    witness.Heard();
    witness.client.CreateRoom({.name = "alone"});
    TestPlayer& late = Connect();
    late.Heard();
    late.client.JoinRoom("room");
    Until([&] { return witness.client.InRoom() && late.objects.size() >= 2; });
    EXPECT_THAT(witness.Heard(), ElementsAre("created", "joined alone as 1"));
    EXPECT_THAT(late.Heard(), ElementsAre("joined room as 3", "spawn Tank", "spawn Bot"));
}

TEST_F(Server, ALoadingClientOutlastsASilentOne) {
    TestPlayer& loading = Connect();
    // From here on nothing updates `loading`, while a later peer goes silent and times out.
    EnetTransport silent("127.0.0.1", server.Port());
    while (silent.Receive().empty()) silent.Wait(std::chrono::milliseconds(10));
    silent.Flush();
    server.ReadAfter("disconnected");

    loading.client.CreateRoom({.name = "room"});
    Until([&] { return loading.client.InRoom(); });
}

TEST_F(Server, OneAddressGetsOnlyItsShareOfConnections) {
    for (int i = 0; i < 4; ++i) Connect();
    TestPlayer& extra = players.emplace_back(
        [&] { return std::make_unique<EnetTransport>("127.0.0.1", server.Port(), std::chrono::seconds(1)); });
    extra.client.Connect("1");
    Until([&] { return extra.client.State() != ClientState::Connecting; });
    EXPECT_THAT(extra.Heard(), ElementsAre("unreachable: the server does not answer", "disconnected"));
}

TEST_F(Server, PlayersOfOneAddressWhoConnectTogetherAllGetIn) {
    // As players behind one router, some way off, who all press the button at once: the server answers each of them
    // and then waits a round trip for the answers, which must not be taken for handshakes left unfinished.
    std::vector<TestPlayer*> together;
    for (int i = 0; i < 4; ++i) {
        TestPlayer& player = players.emplace_back(RoomClient::DiallerFor("127.0.0.1", server.Port()));
        player.client.Connect("1");
        together.push_back(&player);
    }
    for (TestPlayer* player : together) player->client.Send();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // The round trip.
    const auto settled = [](TestPlayer* player) {
        return player->client.IsReady() || player->client.State() == ClientState::Disconnected;
    };
    Until([&] { return std::ranges::all_of(together, settled); });
    for (TestPlayer* player : together) EXPECT_THAT(player->Heard(), ElementsAre("connected", "ready"));
}

TEST_F(Server, HandshakesLeftUnfinishedDoNotLockTheAddressOut) {
    // Each sends its request to connect, and never answers the server's reply.
    std::vector<std::unique_ptr<EnetTransport>> halfOpen;
    for (int i = 0; i < 32; ++i) {
        halfOpen.push_back(std::make_unique<EnetTransport>("127.0.0.1", server.Port()));
        halfOpen.back()->Flush();
    }
    TestPlayer& player = players.emplace_back(RoomClient::DiallerFor("127.0.0.1", server.Port()));
    player.client.Connect("1");
    std::vector<std::string> heard;
    Until([&] {
        std::ranges::move(player.Heard(), std::back_inserter(heard));
        return !heard.empty() && (heard.back() == "ready" || heard.back() == "disconnected");
    });
    EXPECT_THAT(heard, ElementsAre("connected", "ready"));
}

}  // namespace
}  // namespace Net
