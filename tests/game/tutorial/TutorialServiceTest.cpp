/*
 * Drives the main menu tutorial from outside, through application notifications, key events and a
 * simulated departure from a room. The fixture fills the tutorial settings before each test and
 * counts input blocking from the start and end notifications. A run begins with
 * StartMainMenuTutorial or the G key, and Next moves it on one step at a time.
 */
#include "game/tutorial/TutorialService.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/input/Input.h"
#include "game/framework/dialogs/DialogNotifications.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/tutorial/TutorialSettings.h"
#include "tests/game/data/ProfileTest.h"

namespace Quorval {
namespace {

/// At stage 1 the tutorial joins no room, which leaves just its steps.
struct TutorialServiceTest : ProfileTest {
    void SetUp() override {
        profile().completeTutorialStages = 1;
        infos().clear();
        // One entry per listed type; the second test empties the list again to see a run that
        // finds no step.
        for (const TutorialType type : TutorialService::TutorialList) infos().push_back({.type = type});
        App::Instance->subscribe(NotificationType::UIBlockingOperationStart, {listener, [this] { ++blocking; }});
        App::Instance->subscribe(NotificationType::UIBlockingOperationEnd, {listener, [this] { --blocking; }});
    }

    static ITutorialService& tutorial() { return App::Get<ITutorialService>(); }
    static std::vector<TutorialInfo>& infos() { return App::Get<TutorialSettings>().tutorialInfoList; }
    static void Next() { App::Notify(NotificationType::ShowNextStepMainMenuTutorial); }
    // ITutorialService is cast across to the listener interface, and a reference cast throws if
    // the service does not implement it.
    static void LeaveRoom() { dynamic_cast<Net::RoomListener&>(tutorial()).OnLeftRoom(); }

    int blocking = 0;
};

TEST_F(TutorialServiceTest, WalksItsStepsOnceAndIgnoresNotificationsOutsideARun) {
    Next();
    EXPECT_EQ(tutorial().TutorialStep, -1);

    App::Notify(NotificationType::StartMainMenuTutorial);
    for (const TutorialType type : TutorialService::TutorialList) {
        Next();
        EXPECT_TRUE(tutorial().IsTutorialRun);
        EXPECT_EQ(tutorial().GetStepTutorialType(), type);
        // Leaving the room is part of the walk from GameStep9 on. At the first step the same call
        // ends the run, as the next test shows.
        if (tutorial().TutorialStep >= tutorial().GetStepIndex(TutorialType::GameStep9)) LeaveRoom();
    }
    Next();
    Next();
    EXPECT_FALSE(tutorial().IsTutorialRun);
    // The step number stays where the run ended and does not fall back to -1.
    EXPECT_EQ(tutorial().TutorialStep, 16);
    EXPECT_TRUE(UserDBManager::IsSendProfileToServerAllowed());
}

TEST_F(TutorialServiceTest, ARunThatCannotGoOnEndsAndLeavesInputFree) {
    App::Notify(NotificationType::StartMainMenuTutorial);
    Next();
    EXPECT_EQ(blocking, 1);
    LeaveRoom();
    EXPECT_FALSE(tutorial().IsTutorialRun);
    // The end of the blocking may arrive some steps after the run has ended, so the test steps
    // until the counter is back at 0.
    StepUntil([this] { return blocking == 0; });

    infos().clear();
    App::Notify(NotificationType::StartMainMenuTutorial);
    Next();
    EXPECT_FALSE(tutorial().IsTutorialRun);
    EXPECT_EQ(blocking, 0);
}

TEST_F(TutorialServiceTest, TheRestartKeyIsForDevelopersOnlyAndNotForTyping) {
    const auto pressG = [this] {
        Use<Input>().Post(KeyEvent{Key::G, true});
        Use<Input>().Post(KeyEvent{Key::G, false});
        Step();
    };
    Object& screen = Object::Create("Screen");
    screen.Add<Canvas>();
    InputField& field = Instantiate("UI/Kit/InputField", &screen).Require<InputField>();
    // With Production off, the focused field is the one thing left that can hold the key back.
    App::Get<ApplicationSettings>().Production = false;
    field.Focus();
    pressG();
    EXPECT_FALSE(tutorial().IsTutorialRun) << "a G typed into a field";
    screen.Destroy();
    Step();

    // Production comes first, because the second press starts a run that would still be going when
    // the other case is checked.
    for (const bool production : {true, false}) {
        App::Get<ApplicationSettings>().Production = production;
        pressG();
        EXPECT_EQ(tutorial().IsTutorialRun, !production);
    }
}

}  // namespace
}  // namespace Quorval
