/*
 * Runs level loading from lobby to arena and back, with nearly empty content so that the order of
 * scenes is what counts. The fixture writes scenes, views and tanks to a temporary folder,
 * restarts the app on it and records the index of each scene loaded. Scene 1 is the lobby, 2 the
 * loader, 3 and 4 the arenas, so a normal trip to an arena reads 2, 4. LoadedAfter both advances
 * time and empties the record, which makes each expectation cover just the stretch since the
 * previous call.
 */
#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/battle/IGameModeManager.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/framework/network/Network.h"
#include "game/online/analytics/AnalyticState.h"
#include "game/online/levels/ILevelLoaderService.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {

class BlankLoadingView : public BaseDialogController {};

// Stands in each arena scene under this name and notes the modes it is told to activate, so a test
// can see that the arena was started and how often.
class RecordingModeManager : public Behaviour, public IGameModeManager {
public:
    void ActivateGameMode(GameMode gameMode) override { activated.push_back(gameMode); }

    std::vector<GameMode> activated;
};

namespace {

using testing::ElementsAre;

const Registered<BlankLoadingView> registeredView;
const Registered<RecordingModeManager> registeredManager;

/// The real loader scene, between a lobby, arenas, views and tanks that are all but empty.
struct LevelLoading : ProfileTest {
    LevelLoading() {
        const auto write = [&](const std::string& file, std::string_view text) {
            Files::WriteAtomically(content.Path() / file, text);
        };
        // Nothing is written for scene 2, as the loader itself is under test.
        write("Scenes/1-A.scene.json", "{}");
        for (const int arena : {3, 4})
            write(fmt::format("Scenes/{}-A.scene.json", arena),
                  R"({"children": [{"name": "Manager", "RecordingModeManager": {}}]})");
        for (const char* view : {"VersusScreen", "SpawnDialog", "LoadingScreen"}) {
            write(fmt::format("UI/Views/{}.json", view), R"({"BlankLoadingView": {}})");
        }
        // Each tank in the table needs a file, since warming up may ask for any of them; a prefab
        // named X becomes Tanks/X/BotX.json.
        for (const TankRecord* tank : DBManager::tankTable().FindAll([](const TankRecord&) { return true; })) {
            write(fmt::format("Tanks/{0}/Bot{0}.json", tank->tankPrefab), R"({"NetView": {}})");
        }
        contentFolders = {content.Path()};
        // The restart comes after the files are written and before any object is made, so that the
        // new app sees the content and the objects below belong to it.
        Restart();

        Object& views = Object::Create("Views");
        // Dialogs hang below this object, and they would go with the old scene if it did not
        // outlive scene changes.
        views.KeepAcrossScenes();
        App::Get<IDialogsService>().setBottomDialogsRootTransform(views);
        Scenes::Load(1);
        Step();
        // Connected after the lobby has loaded, so that first load is not in the record.
        Scenes::Loaded().Connect(listener, [this](int index) { loaded.push_back(index); });
    }

    /// The scenes that were loaded since the last call, once that long has passed.
    std::vector<int> LoadedAfter(double seconds = 5) {
        // Zero or negative seconds run no step at all; the call then just empties the record.
        for (; seconds > 0; seconds -= 0.02) runtime->Step(0.02);
        return std::exchange(loaded, {});
    }

    void JoinRoom() {
        multiplayer().CreateRoom(4, GameMode::BattleRoyale, 1);
        StepUntil([] { return Use<Network>().InRoom(); });
        // Opened by hand so that a test can tell whether loading closes it.
        Dialogs::Show(ViewName::LoadingScreen, DialogCreationOptions::NoShroud);
    }

    static bool IsOpen(ViewName view) { return App::Get<IDialogsService>().GetOpenedDialogByName(view) != nullptr; }
    static bool WarmedUpTanks() {
        const bool logged = std::ranges::any_of(
            Log::Captured(), [](const Log::Entry& entry) { return entry.text.starts_with("Load tank = "); });
        // Clearing limits the next call to what was logged after this one.
        Log::ClearCaptured();
        return logged;
    }
    static ILevelLoaderService& levels() { return App::Get<ILevelLoaderService>(); }
    static IZandorMultiplayerService& multiplayer() { return App::Get<IZandorMultiplayerService>(); }

    Files::TemporaryFolder content;
    std::vector<int> loaded;
};

TEST_F(LevelLoading, ARoomLeadsThroughTheVersusScreenToItsArenaAndLeavingLeadsBack) {
    JoinRoom();
    multiplayer().LoadTargetLevel();
    // One second reaches the loader but not the arena, which is the moment to look at the versus
    // screen.
    EXPECT_THAT(LoadedAfter(1), ElementsAre(2));
    EXPECT_TRUE(IsOpen(ViewName::VersusScreen));
    EXPECT_FALSE(IsOpen(ViewName::LoadingScreen));
    EXPECT_THAT(LoadedAfter(), ElementsAre(4));
    EXPECT_THAT(Scenes::Find<RecordingModeManager>()->activated, ElementsAre(GameMode::BattleRoyale));
    EXPECT_TRUE(WarmedUpTanks());

    multiplayer().LeaveRoom(true);
    // The way back takes under half a second, without the versus screen's delay.
    EXPECT_THAT(LoadedAfter(0.5), ElementsAre(2, 1));
    EXPECT_EQ(multiplayer().RoomToken(), "");
    EXPECT_EQ(AnalyticState::Game().userBattleFinishReason, UserBattleFinishReasons::Disconnect);

    levels().LoadLevel(3, false);
    EXPECT_THAT(LoadedAfter(), ElementsAre(2, 3));
    // The same trip made outside a room warms up no tanks.
    EXPECT_FALSE(WarmedUpTanks());
}

TEST_F(LevelLoading, ADisconnectionAtAnyMomentOfLoadingEndsInAClearLobby) {
    // Some 130 rounds move the disconnection through loading in steps of 0.02 seconds. The first,
    // at -0.02, disconnects before the load is even requested.
    for (double elapsed = -0.02; elapsed < 2.6; elapsed += 0.02) {
        JoinRoom();
        // Starts each round with the queue stopped, so the check below proves that the
        // disconnection set it running again.
        Use<Network>().SetQueueRunning(false);
        if (elapsed >= 0) multiplayer().LoadTargetLevel();
        LoadedAfter(elapsed);
        // Once the arena is reached a spawn dialog may be open too, and it must not survive into
        // the lobby.
        if (Scenes::Current() == 4) Dialogs::Show(ViewName::SpawnDialog, DialogCreationOptions::NoShroud);
        multiplayer().Disconnect();
        if (elapsed < 0) multiplayer().LoadTargetLevel();
        LoadedAfter(3);

        ASSERT_EQ(Scenes::Current(), 1) << elapsed;
        ASSERT_FALSE(IsOpen(ViewName::VersusScreen) || IsOpen(ViewName::SpawnDialog)) << elapsed;
        ASSERT_TRUE(Use<Network>().IsQueueRunning());
        // A lost connection keeps the token, unlike leaving on purpose, which empties it.
        ASSERT_NE(multiplayer().RoomToken(), "");
        // Ends the round's session so that the next JoinRoom starts afresh.
        multiplayer().SwitchToOffline();
    }
}

TEST_F(LevelLoading, TheLastOfSeveralLoadsWinsAndOnlyAForcedOneIsRepeated) {
    levels().LoadLevel(3, false);
    LoadedAfter(1);
    levels().LoadLevel(4, false);
    // The first load was already in the loader; the second starts the loader again and arena 3
    // does not appear.
    EXPECT_THAT(LoadedAfter(), ElementsAre(2, 4));
    Dialogs::Close(ViewName::VersusScreen, true);
    EXPECT_THAT(LoadedAfter(0.1), ElementsAre());
    EXPECT_FALSE(IsOpen(ViewName::VersusScreen));

    levels().LoadLevel(4, false);
    // Arena 4 is already current, so an unforced request does nothing, while the forced one below
    // goes through the loader again.
    EXPECT_THAT(LoadedAfter(), ElementsAre());
    levels().LoadLevel(4, true);
    EXPECT_THAT(LoadedAfter(), ElementsAre(2, 4));
}

TEST_F(LevelLoading, ATargetThatIsNoArenaSceneLeadsToTheLobby) {
    // No such scenes (99, -1, 0) and the loader itself (2) all fall back to the lobby, even when
    // the lobby is where the player already is.
    for (const int level : {99, -1, 0, 2}) {
        levels().LoadLevel(level, false);
        EXPECT_THAT(LoadedAfter(), ElementsAre(2, 1)) << level;
        EXPECT_EQ(levels().LevelForLoad(), 1);
    }
}

TEST_F(LevelLoading, APendingRejoinKeepsThePlayerOutOfTheLobby) {
    JoinRoom();
    multiplayer().LoadTargetLevel();
    LoadedAfter();
    multiplayer().SetAutoGameMode(1);
    multiplayer().LeaveRoom(true);
    // With an auto mode set, leaving loads nothing and the player stays in arena 4 until the next
    // room.
    EXPECT_THAT(LoadedAfter(), ElementsAre());

    JoinRoom();
    multiplayer().LoadTargetLevel();
    // The arena loads again although it is the current scene, and doing so uses up the pending
    // mode, which returns to -1.
    EXPECT_THAT(LoadedAfter(), ElementsAre(2, 4));
    EXPECT_EQ(multiplayer().AutoGameMode(), -1);
}

}  // namespace
}  // namespace Quorval
