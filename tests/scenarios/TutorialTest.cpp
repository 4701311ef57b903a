/*
 * Plays the tutorial through a driven game and checks what it leaves behind, both when it is
 * followed and when it is broken off. The tests share two readings, the stored stage count and the
 * service's running flag, and use Newcomer to bring the game to a named step before they
 * interfere. The stage carries over a restart and decides what comes next: at 0 the battle lessons
 * start again, at 1 or 2 the player lands in the lobby with no lesson running. A restart here
 * keeps the player's data, so calls within one test build on each other.
 */
#include <gtest/gtest.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/TankUpgradeTable.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/online/multiplayer/IZandorMultiplayerService.h"
#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/MainMenuTutorialDialog.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Newcomer.h"

namespace Quorval {
namespace {

using enum TutorialType;

// It is 0 through the battle lessons, 1 when the lobby lessons begin and 2 by the time the last of
// them is shown.
int Stage() {
    return UserDBManager::user().Current().completeTutorialStages;
}
bool IsRunning() {
    return App::Get<ITutorialService>().IsTutorialRun;
}

struct WholeTutorial : testing::TestWithParam<std::uint64_t> {};

// The seed changes the run but none of the expected numbers, so these must hold for any seed in
// the list below.
TEST_P(WholeTutorial, LeadsANewPlayerToAnOrdinaryMatch) {
    Driver game{{.runtime = {.seed = GetParam()}}};
    Newcomer::PlayUpTo(game, GameStep1);
    // Taken while the first lesson is up, so that a canvas added later to highlight a control and
    // never removed shows as a higher count at step 9.
    const std::size_t layers = Scenes::FindAll<Canvas>().size();
    Newcomer::PlayUpTo(game, GameStep9);
    EXPECT_EQ(Battle::BotTanks().size(), 1) << "the enemy must outlast a shot and the ability";
    EXPECT_EQ(Scenes::FindAll<Canvas>().size(), layers) << "a control was left highlighted";

    Newcomer::PlayUpTo(game, MainMenuStep7);
    EXPECT_EQ(DBManager::tankUpgradeTable().GetCurrentTankUpgradeRecord(37)->upgradeLevel, 1);
    EXPECT_EQ(UserDBManager::user().Current().playerName, "Rookie");
    EXPECT_EQ(Stage(), 2);
    EXPECT_FALSE(IsRunning());

    // The stage is already 2 and the run already over before this last step is passed; what
    // follows is ordinary play.
    Newcomer::Pass(game, MainMenuStep7);
    game.Until("SpawnDialog", 30);
    game.Tap("Point0");
    game.UntilGone("SpawnDialog");
    Battle::WaitForTanks(game, Battle::Bots::Idle);
    EXPECT_EQ(Battle::BotTanks().size(), 14);
    EXPECT_FALSE(game.Find("MainMenuTutorialDialog") || game.Find("UILocker"));
    // The zoom control must take a tap again, now that no lesson holds the input.
    game.Tap("ZoomButton");
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeTutorial, testing::Values(1, 2, 3));

TEST(Tutorial, OnlyTheLessonsControlReacts) {
    Driver game;
    Newcomer::PlayUpTo(game, GameStep1);
    const auto overlays = Scenes::FindAll<MainMenuTutorialDialog>();
    // An assertion that stops the test, since the lines below index the first overlay.
    ASSERT_EQ(overlays.size(), 1u);
    const Object* title = overlays[0]->Self().Find("Content/Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->Require<Text>().Get(), "ids_tutorial_welcome_title") << "the title as the settings give it";
    const Object* box = overlays[0]->Self().Find("Description");
    ASSERT_TRUE(box);
    // The title must come out translated here, while the title object above still holds its key.
    EXPECT_TRUE(box->Require<Text>().Get().starts_with("Welcome, commander!\n"))
        << "the translated title, a line and the description, as they are: " << box->Require<Text>().Get();
    // Position before the keys; a drift below 0.3 is allowed, so that only real driving fails the
    // test.
    const Vec3 start = Battle::OurTank().TankObject().Position();
    for (const Key key : {Key::W, Key::S, Key::D, Key::Z}) game.PressKey(key, 0.4);
    EXPECT_LT(glm::distance(Flat(start), Flat(Battle::OurTank().TankObject().Position())), 0.3f);
    EXPECT_FALSE(Brask_MainCamera::Find()->ZoomState());

    Newcomer::PlayUpTo(game, GameStep8);
    game.Wait(4);
    const TankDamageHandler& enemy = Battle::BotTanks().front()->DamageHandler();
    // A copy of the number, since the handler is a reference to the live enemy and would show any
    // damage on both sides of the comparison.
    const auto hitPoints = enemy.HitPoints();
    for (const Key key : {Key::Space, Key::MouseMiddle}) game.PressKey(key, 1);
    EXPECT_EQ(enemy.HitPoints(), hitPoints);

    Newcomer::PlayUpTo(game, MainMenuStep1);
    for (const char* other : {"BattleButton", "ShopTab"}) EXPECT_THROW(game.Tap(other, 0), std::runtime_error) << other;
}

TEST(Tutorial, AnEarlyKillStillLeadsToTheLobbyLessonsAndARestartDropsThose) {
    Driver game;
    Newcomer::PlayUpTo(game, GameStep6);
    // The enemy falls at step 6, with battle lessons still to come; the run must skip them and not
    // wait for a target that is gone.
    Battle::Kill(*Battle::BotTanks().front());
    Newcomer::AwaitLesson(game, MainMenuStep1);
    EXPECT_EQ(Stage(), 1);

    // With the stage at 1 the battle is not replayed, and the lobby lessons are not resumed
    // either.
    game.Restart();
    game.Until("BattleButton");
    game.Tap("ShopTab", 5);
    EXPECT_FALSE(IsRunning());
}

TEST(Tutorial, LeavingTheArenaEndsTheRunAndTheNextStartReplaysIt) {
    Driver game;
    Newcomer::PlayUpTo(game, GameStep4);
    App::Get<IZandorMultiplayerService>().LeaveRoom(true);
    game.Tap("EnterNameDialog/RandomButton", 20);
    EXPECT_FALSE(IsRunning() || game.Find("MainMenuTutorialDialog"));
    // Leaving does not count as finishing the battle, and this 0 is what makes the restart below
    // begin again.
    EXPECT_EQ(Stage(), 0);

    game.Restart();
    Newcomer::PlayUpTo(game, GameStep2);
}

TEST(Tutorial, ARestartReplaysTheBattleUntilItIsWonAndLeavesAFinishedPlayerInTheLobby) {
    Driver game;
    Newcomer::PlayUpTo(game, GameStep3);
    game.Restart();
    Newcomer::PlayUpTo(game, GameStep2);
    EXPECT_EQ(Stage(), 0);

    // Goes on from step 2 of the replayed battle, through to the last lobby lesson, in the same
    // process of play.
    Newcomer::PlayUpTo(game, MainMenuStep7);
    game.Restart();
    game.Until("BattleButton");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Stage(), 2);
    game.Tap("ShopTab", 5);
    game.Until("ShopScreen");
}

TEST(Tutorial, AStepThatLacksItsControlEndsTheRunAndFreesInput) {
    Driver game;
    Newcomer::PlayUpTo(game, MainMenuStep4);
    Newcomer::Pass(game, MainMenuStep4);
    game.Wait(0.5);
    // Takes away the screen that the lesson after step 4 needs, so the run has to end by itself.
    Dialogs::Close(ViewName::ArsenalScreen);
    game.WaitFor([] { return !IsRunning(); }, 5, "the run to end");
    // An ordinary tap that opens its screen shows that the input lock went with the run.
    game.Tap("ShopTab");
    game.Until("ShopScreen");
}

}  // namespace
}  // namespace Quorval
