/*
 * Takes a player through the tutorial with taps, keys and mouse movement, and offers that to
 * scripts as the lesson command. PlayUpTo alternates between Pass, which does what the current
 * step asks, and AwaitLesson, which waits until the next one is ready. Progress is measured by a
 * step's index in TutorialService::TutorialList, not by its enum value. The UILocker view serves
 * as the sign that a step has been passed.
 */
#include "tests/driver/Newcomer.h"

#include "engine/core/EnumName.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/tutorial/MainMenuTutorialDialog.h"
#include "game/tutorial/TutorialService.h"
#include "tests/driver/Battle.h"
#include "tests/driver/Script.h"

namespace Quorval::Newcomer {
namespace {

using enum TutorialType;

// Gives -1 when the app, the service or a running tutorial is lacking, which PlayUpTo takes as not
// begun.
int CurrentStep() {
    const auto* tutorial = App::IsRunning() ? App::getInjectionBinding<ITutorialService>() : nullptr;
    return tutorial && tutorial->IsTutorialRun ? tutorial->TutorialStep : -1;
}

// A lesson that is not in the list gets the list's size, one past the last valid index.
int IndexOf(TutorialType lesson) {
    return static_cast<int>(std::ranges::find(TutorialService::TutorialList, lesson) -
                            TutorialService::TutorialList.begin());
}

void HoldUntilPassed(Driver& game, Key key, double seconds) {
    game.Post(KeyEvent{key, true});
    // Either view ends the hold; the key must stay down over many frames until then, so it is
    // posted as two separate events.
    game.WaitFor([&] { return game.Find("UILocker") || game.Find("ResultScreen"); }, seconds,
                 "the lesson to be passed");
    game.Post(KeyEvent{key, false});
}

void AimAtEnemy(Driver& game) {
    for (int tries = 0; tries < 60 && !game.Find("UILocker"); ++tries) {
        // Worked out again on each try, since both the bot and the view may have moved.
        const Vec3 enemy = Battle::BotTanks().at(0)->TankObject().Position() + Axis::Up;
        // Moves by a fifth of the remaining distance: an enemy 200 units right of the centre gives
        // a movement of 40, and the steps shrink as it nears. This avoids swinging past it.
        game.Look((Vec2{Camera::Main()->WorldToScreen(enemy)} - Screen::Size() / 2.f) * 0.2f, 0.1);
    }
}

void TapWhereTheHandPoints(Driver& game) {
    game.TapAt(game.Until("MainMenuTutorialDialog/Pointing").Position());
}

void GetPastScreensBefore(Driver& game, TutorialType lesson) {
    if (lesson == MainMenuStep1) {
        game.Until("ResultScreen/Coins");
        game.Tap("ResultScreen/Continue");
        game.Until("EnterNameDialog");
        game.Tap("NameField");
        // Empties the field of a name already there, so that the new one is not added to it.
        for (int i = 0; i < 24; ++i) game.PressKey(Key::Backspace);
        game.Type("Rookie");
        game.Tap("EnterNameDialog/OkButton");
    } else if (lesson == MainMenuStep4) {
        SitThroughChest(game);
    } else if (lesson == MainMenuStep6) {
        game.Until("TankUpgradeScreen/Rewards");
        game.Wait(0.5);
        game.Tap("TankUpgradeScreen/Continue");
    }
}

const ScriptCommand command{"lesson STEP", "play the tutorial until that step (such as GameStep5) waits for the player",
                            [](Driver& game, ScriptCommand::Arguments& words) {
                                const auto lesson = EnumFromName<TutorialType>(words.Word());
                                if (!lesson) throw std::runtime_error{"There is no such step"};
                                PlayUpTo(game, *lesson);
                            }};

}  // namespace

void SitThroughChest(Driver& game) {
    // The menu has to go first, or the loop below would find it at once and never tap.
    game.UntilGone("MainMenuPanel");
    for (int taps = 0; taps < 100 && !game.Find("MainMenuPanel"); ++taps) {
        game.TapAt({640, 20});
        game.Wait(0.4);
    }
    // The loop may also end because its hundred taps are used up; this is where a menu that never
    // returned shows.
    game.Until("MainMenuPanel", 1);
    game.Wait(0.5);
}

void AwaitLesson(Driver& game, TutorialType lesson) {
    GetPastScreensBefore(game, lesson);
    game.WaitFor([lesson] { return CurrentStep() == IndexOf(lesson); }, 30, EnumName(lesson));
    game.Wait(0.4);
    if (lesson == GameStep2) game.Until("Pushing");
    if (lesson == GameStep6 || lesson == GameStep7 || lesson == GameStep8) game.Until("Tapping");
    if (IndexOf(lesson) >= IndexOf(MainMenuStep1)) game.Until("Pointing");
    // The locker left from the step before must be gone. Pass takes it as the sign of success and
    // would otherwise stop before doing anything.
    game.UntilGone("UILocker");
    game.Wait(0.4);
}

void Pass(Driver& game, TutorialType lesson) {
    switch (lesson) {
        case GameStep1: return;
        case GameStep5: return AimAtEnemy(game);
        case GameStep2:
        case GameStep3_1: return HoldUntilPassed(game, Key::W, 20);
        case GameStep3: return HoldUntilPassed(game, Key::D, 10);
        case GameStep4:
            // Turns sideways in small moves, at most 40 of them, and stops as soon as the step is
            // passed.
            for (int tries = 0; tries < 40 && !game.Find("UILocker"); ++tries) game.Look({30, 0}, 0.1);
            return;
        case GameStep6: return game.PressKey(Key::Z);
        case GameStep7: return game.PressKey(Key::Space);
        case GameStep8: return game.PressKey(Key::Digit1);
        case GameStep9: return HoldUntilPassed(game, Key::Space, 40);
        // The hand is held above this button, where a tap at its fingertip would miss.
        case MainMenuStep2: return game.Tap("ShopCasePreviewScreen/UnlockNow");
        default: return TapWhereTheHandPoints(game);
    }
}

void PlayUpTo(Driver& game, TutorialType lesson) {
    const auto& steps = TutorialService::TutorialList;
    // A step that the player has just passed by hand is still showing its check mark.
    if (CurrentStep() >= 0) game.UntilGone("UILocker");
    // Read again after the wait, because the tutorial may have moved on to the next step
    // meanwhile.
    int step = CurrentStep();
    // With no tutorial running yet, the first step is awaited and `step` is set to 0 along with
    // it.
    if (step < 0) AwaitLesson(game, steps[step = 0]);
    // If the tutorial already stands at or beyond the lesson, nothing is played; there is no way
    // back.
    for (; step < IndexOf(lesson); ++step) {
        Pass(game, steps.at(step));
        AwaitLesson(game, steps.at(step + 1));
    }
}

}  // namespace Quorval::Newcomer
