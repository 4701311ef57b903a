#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "tests/driver/RoomMate.h"
#include "tests/scenarios/BattleScenes.h"
#include "tests/scenarios/LossyRelay.h"
#include "tests/support/ServerProcess.h"

namespace Quorval {
namespace {

using namespace Battle;

constexpr double Patience = 120;

class Client : public RoomMate {
public:
    Client(const std::string& address, const std::filesystem::path& data) : RoomMate(address, data, Patience) {}

    void Seat(int slot) { RoomMate::Seat(slot, 2); }
};

/// Each player's kills and deaths, as this client has them.
std::string Record() {
    std::vector<std::string> lines;
    for (const PlayerGameInfoPtr& info : Mode().playerGameInfos) {
        if (info->id > 0) lines.push_back(fmt::format("{} {} {}", info->name, info->killCount, info->deathCount));
    }
    std::ranges::sort(lines);
    return fmt::format("{}", fmt::join(lines, "; "));
}

struct ThreeClients : testing::TestWithParam<bool> {
    std::string Address() {
        if (!GetParam()) return server.Address();
        relay.emplace([port = server.Port()] { RelayWithLoss(port, std::chrono::milliseconds{150}, 0.05, 7); });
        return "127.0.0.1:" + relay->ReadAfter("Relaying on 127.0.0.1:");
    }

    /// A client in a process of its own, which says in the end whether its part passed.
    std::unique_ptr<ChildProcess> InChild(const std::string& name, const std::function<void(Client&)>& part) {
        auto child = std::make_unique<ChildProcess>([&, name, part] {
            Log::SetConsoleLevel(Log::Level::Error);
            const bool passed = [&] {
                try {
                    Client client{address, data.Path() / name};
                    std::cerr << "In the room" << std::endl;
                    part(client);
                    return !testing::Test::HasFailure();
                } catch (const std::exception& fault) {
                    // Said where the test's own output goes, since the one who waits for this part may give up first.
                    ADD_FAILURE() << name << ": " << fault.what();
                    return false;
                }
            }();
            std::cerr << "Its part " << (passed ? "passed" : "failed") << std::endl;
        });
        child->ReadAfter("In the room");
        return child;
    }

    /// The first in, so the master: it holds the warm-up until all three are in, and then fights on slot 2 until it
    /// is killed.
    std::unique_ptr<ChildProcess> StartMaster() {
        return InChild("master", [](Client& client) {
            EXPECT_TRUE(Use<Network>().IsMaster());
            Use<Network>().SetRoomProperties({{RoomKey::TestPlayStart, 1e6f}});
            client.Await([] { return Use<Network>().OtherPlayers().size() == 2; }, "the others");
            client.Meet("here", 2);
            Use<Network>().SetRoomProperties({{RoomKey::TestPlayStart, 0.001f}});
            client.Seat(2);
            client.Wait(Patience);
        });
    }

    /// The second in, so the next master.
    std::unique_ptr<ChildProcess> StartLoser(const std::function<void(Client&)>& afterTheMaster) {
        return InChild("loser", [afterTheMaster](Client& client) {
            Gather(client, 3);
            AwaitNewMaster(client);
            afterTheMaster(client);
            client.Finish();
        });
    }

    /// With the other two, into the battle.
    static void Gather(Client& client, int slot) {
        client.Await([] { return Use<Network>().OtherPlayers().size() == 2; }, "the others");
        client.Meet("here", 2);
        client.Seat(slot);
        Use<Network>().SetPlayerProperties({{"gathered", "yes"}});
    }

    /// Once the loser has gathered too, and so has heard from the master all that it waits for.
    static void KillTheMaster(Client& winner, ChildProcess& master) {
        winner.HearAll("gathered", 1);
        master.Stop(SIGKILL);
    }

    static void AwaitNewMaster(Client& client) {
        client.Await([] { return Use<Network>().OtherPlayers().size() == 1; }, "the master to be gone");
        client.Await([] { return Use<Network>().MasterId() != Net::NoPlayer; }, "a new master");
        client.Meet("two left", 1);
    }

    /// Both that outlive the master see the same end.
    static void SeeTheEnd(Client& client, bool wins) {
        if (!wins) Kill(OurTank());
        WaitForPhase(client, GamePhase::GameEnd, Patience);
        client.Until("ResultScreen", Patience);
        EXPECT_EQ(Mode().winnerState, wins);
        const std::string record = Record();
        EXPECT_EQ(client.Meet("record", 1, record), std::vector{record});
    }

    Files::TemporaryFolder data;
    ServerProcess server{data.Path() / "server"};
    std::optional<ChildProcess> relay;
    std::string address = Address();
};

TEST_P(ThreeClients, PlayAMatchToItsEndAndAgreeOnItThoughTheMasterIsKilled) {
    const auto master = StartMaster();
    const auto fightOn = [](Client& client) {
        if (Use<Network>().IsMaster()) {
            for (IBattleTank* bot : BotTanks()) Kill(*bot);
        }
        client.Await([] { return BotTanks().empty(); }, "the bots to fall");
        client.Meet("bots gone", 1);
    };
    const auto loser = StartLoser([&](Client& client) {
        fightOn(client);
        SeeTheEnd(client, false);
    });

    Client client{address, data.Path() / "winner"};
    Gather(client, 4);
    KillTheMaster(client, *master);
    AwaitNewMaster(client);
    fightOn(client);
    SeeTheEnd(client, true);
    // Its word must reach the loser, which is still listening.
    client.Finish();
    client.Outlast();
    EXPECT_EQ(loser->ReadAfter("Its part "), "passed");
}

/// Every other living bot, by view, from the first or the second; each shot dead with credit to our tank, which must
/// happen while the master is gone and before the hub knows it. How many were shot.
int ShootBots(int first) {
    std::vector<IBattleTank*> bots = BotTanks();
    const auto view = [](IBattleTank* tank) { return NetView::IdOf(&tank->TankObject()); };
    std::ranges::sort(bots, {}, view);
    const int ourView = view(&OurTank());
    int shot = 0;
    for (std::size_t i = static_cast<std::size_t>(first); i < bots.size(); i += 2, ++shot)
        bots[i]->DamageHandler().Damage({.damage = 100'000, .sourceNetViewId = ourView});
    return shot;
}

/// What players shoot while nobody is master must count once there is one again, though only the shooter saw it,
/// whether the shooter is the next master or not.
TEST_P(ThreeClients, HitsMadeWhileTheMasterIsDeadCountOnceThereIsANewOne) {
    constexpr int Graze = 100;
    const std::filesystem::path killed = data.Path() / "master-killed";
    const auto master = StartMaster();
    const auto loser = InChild("loser", [&](Client& client) {
        Gather(client, 3);
        client.Await([&] { return std::filesystem::exists(killed); }, "the master to be killed");
        const int oldMaster = Use<Network>().MasterId();
        const int shot = ShootBots(0);
        EXPECT_EQ(Use<Network>().MasterId(), oldMaster);
        AwaitNewMaster(client);
        // It learns of the graze only from the one who made it.
        EXPECT_TRUE(Use<Network>().IsMaster());
        const int expected = std::stoi(client.HearAll("grazed", 1).at(0));
        // A bot that is still alive may hit it as well, before or after; the lower copy stands, as in any settling.
        client.Await([expected] { return OurHitPoints() <= expected; }, "the graze to be settled");
        client.Await([] { return BotTanks().empty(); }, "the bots to fall");
        client.Meet("bots gone", 1);
        client.Await([&] { return Mode().OurGameInfo()->killCount == shot; }, "the kills");
        SeeTheEnd(client, false);
        // Its record must reach the winner before it leaves the room.
        client.Finish();
    });

    Client client{address, data.Path() / "winner"};
    Gather(client, 4);
    const int oldMaster = Use<Network>().MasterId();
    KillTheMaster(client, *master);
    std::ofstream{killed}.flush();
    const int shot = ShootBots(1);
    ASSERT_GT(shot, 0);
    IBattleTank* loserTank = nullptr;
    for (IBattleTank* tank : Mode().Tanks()) {
        if (!tank->IsBot() && tank != &OurTank()) loserTank = tank;
    }
    ASSERT_TRUE(loserTank);
    loserTank->DamageHandler().Damage({.damage = Graze, .sourceNetViewId = NetView::IdOf(&OurTank().TankObject())});
    // All of it went to a master who is gone.
    ASSERT_EQ(Use<Network>().MasterId(), oldMaster);
    const int grazed = loserTank->DamageHandler().HitPoints();
    EXPECT_EQ(grazed, loserTank->DamageHandler().startHitPoints - Graze);

    AwaitNewMaster(client);
    Use<Network>().SetPlayerProperties({{"grazed", std::to_string(grazed)}});
    client.Await([] { return BotTanks().empty(); }, "the bots to fall");
    client.Meet("bots gone", 1);
    client.Await([&] { return Mode().OurGameInfo()->killCount == shot; }, "the kills");
    // A kill is credited as the tank dies, and its death counted once the tank is gone, some frames later.
    client.Await(
        [] {
            return std::ranges::all_of(Mode().playerGameInfos, [](const PlayerGameInfoPtr& info) {
                return !info->isBot || info->deathCount >= 1;
            });
        },
        "the deaths of the bots");
    SeeTheEnd(client, true);
    client.Finish();
    client.Outlast();
    EXPECT_EQ(loser->ReadAfter("Its part "), "passed");
}

INSTANTIATE_TEST_SUITE_P(Links, ThreeClients, testing::Values(false, true),
                         [](const auto& link) { return link.param ? "Delayed150msAndLossy5Percent" : "Clear"; });

}  // namespace
}  // namespace Quorval
