/*
 * Checks how networked objects exchange calls, state and ownership, first without a server and
 * then in a room on a real server process. NetProbe writes the calls that reach it into `heard`
 * and streams one number, so a test compares plain lists with what was sent. The base fixture
 * writes two templates and a scene; the shared-room fixture then starts the runtime again with the
 * server's address and joins as the second player. Both clients advance frame by frame, so tests
 * that wait for the network go through RunUntil.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/framework/network/IStateStream.h"
#include "game/framework/network/NetBehaviour.h"
#include "tests/net/rooms/TestPlayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServerProcess.h"

namespace QuorvalDI {

/// Writes down the calls that it runs, and streams one number.
class NetProbe : public NetBehaviour, public IStateStream {
public:
    void HitRPC(int damage, float share, const Net::Player& sender) {
        heard.push_back(fmt::format("hit {} {} from {}", damage, share, sender.id));
    }
    void OrderRPC(const std::string& order, std::optional<Vec3> place) {
        heard.push_back(order + (place ? " there" : ""));
    }
    void AskRPC() { heard.push_back("asked"); }

    std::vector<std::string> heard;
    int streamed = 0;

private:
    // The rule decides whose calls count: OrderRPC runs when the master sent it, AskRPC when the
    // receiver is the master, and HitRPC has no rule, so any player may send it.
    void DescribeRpcs(RpcTable& rpcs) override {
        rpcs.Add("HitRPC", &NetProbe::HitRPC);
        rpcs.Add("OrderRPC", &NetProbe::OrderRPC, RpcRule::FromMaster);
        rpcs.Add("AskRPC", &NetProbe::AskRPC, RpcRule::ToMaster);
    }
    void OnCreate() override {
        // An object without a NetView has no View(), and spawn data may lack the item; in both
        // cases `streamed` stays 0.
        if (const auto number = View() ? View()->SpawnItem<int>(0) : std::nullopt) streamed = *number;
    }
    void OnMasterChanged(const Net::Player& master) override { heard.push_back(fmt::format("master {}", master.id)); }
    void WriteState(Net::Array& record) override { record.emplace_back(streamed); }
    void ReadState(StateReader& record) override {
        // The number must be read before IsWhole is asked. A record that doesn't fit leaves the
        // last good value in place.
        if (const int number = record.Next<int>(); record.IsWhole()) streamed = number;
    }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Registered<NetProbe> registered;

class NetworkTest : public EngineTest {
protected:
    NetworkTest() {
        WriteContent("Probe.json", R"({"NetView": {}, "NetProbe": {}})");
        WriteContent("Plain.json", "{}");
        WriteContent("Scenes/90-Yard.scene.json", R"({"children": [
            {"name": "Asleep", "include": "Probe", "active": false}, {"name": "Gate", "include": "Probe"}]})");
    }

    static Network& network() { return Use<Network>(); }
    // Dereferences the result of Find, so the view must exist; a test that waits for a spawn
    // checks NetView::Find first.
    static NetProbe& Probe(int viewId) { return NetView::Find(viewId)->Self().Require<NetProbe>(); }

    // These ids match the order of the two children in the yard scene, so change both together.
    static constexpr int AsleepId = 1;
    static constexpr int GateId = 2;
};

/// The game is the second player in a room on a real server, whose master is `host`.
class SharedRoomTest : public NetworkTest {
protected:
    // The order matters: the room must exist before the game joins it by name, and the last wait
    // ensures that the host already sees player 2, to whom the tests address their calls.
    SharedRoomTest() {
        runtime.emplace(RuntimeOptions{.contentFolders = {content.Path()}, .server = server.Address()});
        Scenes::Load(90);
        host.client.Connect("1");
        network().Connect("1");
        RunUntil([&] { return host.client.IsReady() && network().IsReady(); });
        host.client.CreateRoom({.name = "room", .maxPlayers = 2});
        RunUntil([&] { return host.client.InRoom(); });
        network().JoinRoom("room");
        RunUntil([&] { return network().InRoom() && host.client.HasOtherPlayers(); });
    }

    // The condition is tested before the first frame, so one that already holds costs nothing.
    // After 5000 frames of at least 5 ms, some 25 seconds, it throws instead of hanging. Each
    // frame moves both the game and the host, since either may be the one to answer.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame == 5000) throw std::runtime_error("The condition never came true");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime->Step(0.005);
            host.Update(Clock::RealTime());
        }
    }

    // Declaration order counts: the server needs the folder's path and the host needs the server's
    // port. Destruction runs in reverse, so the folder goes last.
    Files::TemporaryFolder serverData;
    ServerProcess server{serverData.Path()};
    Net::TestPlayer host{Net::RoomClient::DiallerFor("127.0.0.1", server.Port())};
};

TEST_F(NetworkTest, AnObjectOutsideTheNetworkRunsItsOwnShareOfCalls) {
    // One probe has a NetView and the other has none; both must behave alike. With nobody else
    // present the object acts as its own master, so "asked" is heard, while the call to Others
    // reaches no one.
    for (NetProbe* probe : {&Instantiate("Probe").Require<NetProbe>(), &Object::Create("Bare").Add<NetProbe>()}) {
        EXPECT_TRUE(probe->IsMine());
        probe->Rpc(&NetProbe::HitRPC, Target::All, 5, 0.5);
        probe->Rpc(&NetProbe::AskRPC, Target::Master);
        probe->Rpc(&NetProbe::OrderRPC, Target::Others, "halt", std::nullopt);
        EXPECT_THAT(probe->heard, ElementsAre("hit 5 0.5 from 0", "asked"));
    }
}

TEST_F(NetworkTest, LeavingTheRoomTakesItsCreatedObjectsAlong) {
    EXPECT_EQ(network().Instantiate("Probe", {}, {}), nullptr);
    network().GoOffline();
    network().CreateRoom({.name = "solo"});
    Step();
    // "Plain" has no NetView, so it can't be created over the network even inside a room.
    EXPECT_THROW(network().Instantiate("Plain", {}, {}), ContentError);
    const Ref<Object> bot = network().InstantiateForRoom("Probe", {1, 2, 3}, {}, Net::Pack(7));
    EXPECT_EQ(bot->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(bot->Require<NetProbe>().streamed, 7);
    EXPECT_TRUE(bot->Require<NetProbe>().IsMine());

    network().LeaveRoom();
    Step();
    // The Ref turns false once its object is gone, which takes the step after LeaveRoom.
    EXPECT_FALSE(bot);
}

TEST_F(SharedRoomTest, OnlyWellFormedAndPermittedCallsReachAHandler) {
    const auto call = [&](const char* name, const Net::Array& arguments, int viewId = GateId) {
        host.client.CallPlayer(2, viewId, name, arguments);
    };
    // The first seven calls must each be dropped: too few arguments, an int for a float, one
    // argument too many, an unknown name, a call meant for the master, an inactive object and an
    // unused view id. The two good calls come last, so their arrival shows that the others were
    // dealt with.
    call("HitRPC", Net::Pack(1));
    call("HitRPC", Net::Pack(1, 2));
    call("HitRPC", Net::Pack(1, 2.f, 3));
    call("NoSuchRPC", {});
    call("AskRPC", {});
    call("HitRPC", Net::Pack(1, 2.f), AsleepId);
    call("HitRPC", Net::Pack(1, 2.f), 77);
    call("HitRPC", Net::Pack(30, 0.5f));
    call("OrderRPC", Net::Pack("go", Vec3(1)));
    NetProbe& gate = Probe(GateId);
    // The game is not the master, so its own order isn't run even locally, and a NaN argument
    // stops the other call. Either would show up in `heard` ahead of the host's calls.
    gate.Rpc(&NetProbe::OrderRPC, Target::All, "not the master's", std::nullopt);
    gate.Rpc(&NetProbe::HitRPC, Target::All, 1, std::nanf(""));
    RunUntil([&] { return gate.heard.size() >= 2; });
    EXPECT_THAT(gate.heard, ElementsAre("hit 30 0.5 from 1", "go there"));
    EXPECT_THAT(Probe(AsleepId).heard, IsEmpty());
}

TEST_F(SharedRoomTest, ObjectsAreMirroredStreamedAndPassedOn) {
    // Neither of these can be mirrored, and neither may keep the later spawns from arriving.
    host.SpawnOwn("Plain");
    host.SpawnOwn("NoSuchTemplate");
    // Spawning with -1 makes a positive `streamed` proof that a state record arrived, not just the
    // spawn data.
    const int tankId = host.SpawnOwn("Probe", Net::Pack(-1));
    const int botId = host.SpawnForRoom("Probe");
    host.client.DespawnObject(AsleepId);
    host.streamedViewId = tankId;
    RunUntil([&] { return NetView::Find(tankId) && Probe(tankId).streamed > 0 && !NetView::Find(AsleepId); });
    EXPECT_FALSE(Scenes::FindObject("Plain"));
    const Ref<Object> tank = Probe(tankId).Self();
    // The tank belongs to the host, so the game's request to destroy it is ignored.
    network().Destroy(*tank);
    EXPECT_FALSE(tank->IsBeingDestroyed());
    EXPECT_FALSE(Probe(botId).IsMine());

    Object& shell = *network().Instantiate("Probe", {}, {}, Net::Pack(9));
    const int shellId = NetView::IdOf(&shell);
    RunUntil([&] { return host.states.contains(shellId); });
    EXPECT_TRUE(host.states[shellId].front() == Net::Pack(9));
    // The game streams the shell alone, not the host's tank, the room's bot or the scene's gate.
    EXPECT_EQ(host.states.size(), 1u);
    shell.Destroy();
    RunUntil([&] { return !host.objects.contains(shellId); });

    // The host's own tank leaves with it, while the bot and the gate pass to player 2, the new
    // master.
    host.client.LeaveRoom();
    RunUntil([&] { return !tank; });
    EXPECT_TRUE(Probe(botId).IsMine());
    EXPECT_TRUE(Probe(GateId).IsMine());
    EXPECT_THAT(Probe(botId).heard, ElementsAre("master 2"));
}

}  // namespace
}  // namespace QuorvalDI
