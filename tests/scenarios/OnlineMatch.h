#pragma once

#include <gtest/gtest.h>

#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/online/multiplayer/PropertyKeys.h"
#include "tests/driver/RoomMate.h"
#include "tests/scenarios/BattleScenes.h"
#include "tests/support/ServerProcess.h"

namespace Quorval::Battle {

inline constexpr int HostId = 1;
inline constexpr int GuestId = 2;
inline constexpr double Patience = 60;
/// The start of a warm-up that lasts until the test ends it.
inline constexpr float HeldWarmUp = 1e6f;

/// One of two real games in a room, each in a process of its own. They keep in step through player properties.
class Player : public Driver {
public:
    Player(const ServerProcess& server, const std::filesystem::path& data, Arena arena)
        : Driver({.runtime = {.dataFolder = data,
                              .server = server.Address(),
                              .seed = std::hash<std::string>{}(data.filename())},
                  .returningPlayer = true}) {
        WaitForLobby(*this);
        UserDBManager::user().Current().playerLevel = GameSettings::Instance().playingOnlyWithBotOnPlayerRank + 1;
        Battle::Start(*this, arena);
        Await([] { return Use<Network>().InRoom(); }, "a room");
    }

    void Await(const std::function<bool()>& condition, std::string_view what) { WaitFor(condition, Patience, what); }

    static void Say(std::string_view cue, Net::Value value = true) {
        Use<Network>().SetPlayerProperties({{cue, value}});
    }

    template <class T = bool>
    T Hear(std::string_view cue) {
        const auto said = [cue] { return Use<Network>().OtherPlayers().at(0).properties[cue].As<T>(); };
        Await([&] { return Use<Network>().HasOtherPlayers() && said(); }, cue);
        return *said();
    }

    /// Both say it, and neither goes on before the other has.
    template <class T = bool>
    T Meet(std::string_view cue, T value = true) {
        Say(cue, value);
        return Hear<T>(cue);
    }

    void Finish() { Battle::Finish(*this, Patience); }
    void Outlast() { Battle::Outlast(*this, Patience); }

    void AwaitTank() {
        Await([] { return App::Get<IGameService>().GetGameMode() && HasOurTank(); }, "a tank");
    }

    /// Drops out of the warm-up and comes back to the same record under a new id.
    void Rejoin(Arena arena) {
        AwaitTank();
        const int slot = BaseGameMode::OurTeam();
        App::Get<IZandorMultiplayerService>().LeaveRoom(false);
        Battle::Start(*this, arena);
        AwaitTank();
        EXPECT_GT(Use<Network>().LocalPlayer().id, GuestId);
        EXPECT_EQ(Mode().OurGameInfo()->team, slot);
        EXPECT_FALSE(Mode().GetGameInfoById(GuestId));
    }

    /// Through the warm-up, with both on the field, to the spawn dialog.
    void WarmUp() {
        AwaitTank();
        WaitForTanks(*this, Bots::Idle);
        EXPECT_EQ(GameController::CurrentPhase(), GamePhase::TestPlaying);
        // A death costs nothing yet.
        const Ref<IBattleTank> first = OurTank();
        Kill(*first);
        Await([first] { return !first && HasOurTank(); }, "another tank");
        EXPECT_EQ(Mode().OurGameInfo()->deathCount, 0);
        Meet("warm");
        Use<Network>().SetRoomProperties({{RoomKey::TestPlayStart, 0.001f}});
        Until("SpawnDialog", Patience);
    }

    /// The slot that the master grants, or -1.
    int AskForSlot(int slot) {
        App::Notify(NotificationType::TryGetTeamFromMasterClient, slot);
        Await([slot] { return Mode().GetTeamMemberCount(slot) > 0; }, "the slot to be given out");
        return Mode().OurGameInfo()->team;
    }

    void BeginBattle() {
        Meet("seated");
        WaitForPhase(*this, GamePhase::Playing);
        WaitForTanks(*this, Bots::Idle);
        EXPECT_EQ(Mode().GetBotCount(BaseGameMode::AnyTeam), Mode().FieldSize() - 2);
        Meet("fighting");
    }
};

class OnlineMatch : public testing::Test {
protected:
    /// The host makes the room, in another process; the guest joins it, in this one.
    void Play(Arena arena, const std::function<void(Player&)>& hostPart,
              const std::function<void(Player&)>& guestPart) {
        const auto playHost = [&] {
            Player player{server, data.Path() / "host", arena};
            Use<Network>().SetRoomProperties({{RoomKey::TestPlayStart, HeldWarmUp}});
            std::cerr << "The room is open" << std::endl;
            hostPart(player);
        };
        host.emplace([&] {
            Log::SetConsoleLevel(Log::Level::Error);
            EXPECT_NO_THROW(playHost());
            std::cerr << "The host's part " << (HasFailure() ? "failed" : "passed") << std::endl;
        });
        host->ReadAfter("The room is open");
        Player player{server, data.Path() / "guest", arena};
        player.Await(
            [] { return Use<Network>().CurrentRoom().properties.Get<float>(RoomKey::TestPlayStart) == HeldWarmUp; },
            "the warm-up to be held");
        guestPart(player);
        player.Outlast();
        EXPECT_EQ(host->ReadAfter("The host's part "), "passed");
    }

    Files::TemporaryFolder data;
    ServerProcess server{data.Path() / "server"};
    std::optional<ChildProcess> host;
};

}  // namespace Quorval::Battle
