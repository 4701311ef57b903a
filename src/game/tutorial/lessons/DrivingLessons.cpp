/*
 * Runs the driving part of the tutorial as coroutines, each of which sets up its hint, waits for
 * the player to do the thing asked, and ends with the check mark that leads to the next step. The
 * lessons share the joystick, camera and tank of the battle stage, and whatever one leaves open or
 * closed carries over into the next. Steering is closed at the welcome and then opened a direction
 * at a time through Allow. Headings towards the second marker decide when the camera and turning
 * lessons are done.
 */
#include "game/tutorial/lessons/DrivingLessons.h"

#include "engine/input/Screen.h"
#include "engine/physics/RigidBody.h"
#include "game/framework/utility/MathExt.h"
#include "game/tutorial/ITutorialService.h"
#include "game/tutorial/TutorialSettings.h"
#include "game/tutorial/lessons/BattleStage.h"
#include "game/tutorial/lessons/LessonGuards.h"

namespace Quorval::Lessons {
namespace {

using namespace BattleStage;
using Then = MainMenuTutorialDialog::Then;

// In degrees. It ends the camera lesson, and also decides when a tank driving to the second marker
// has strayed.
constexpr float CameraTolerance = 30;
constexpr float TankTolerance = 1;

enum class Steering { None, Forward, Turning };

const TutorialSettings& Stage() {
    return App::Get<TutorialSettings>();
}

// Sets all four directions on every call, so the latest call replaces the one before. Backward
// stays closed whichever value is given.
void Allow(Steering steering) {
    JoystickPositionController& joystick = Joystick();
    joystick.disableForward = steering != Steering::Forward;
    joystick.disableLeft = joystick.disableRight = steering != Steering::Turning;
    joystick.disableBackward = true;
}

Wait BattleScreenOpen() {
    return Until([] { return FindView<GameScreen>(ViewName::GameScreen) != nullptr; });
}

// Reads a flag that stays as it was until something clears it, so a lesson that needs a fresh
// movement must reset it before waiting.
Wait JoystickMoved() {
    return Until([] { return App::Get<ITutorialService>().IsJoystickMoved; });
}

Ref<Object> PlaceMarker(Vec3 position) {
    return Instantiate(Stage().worldMoveToPrefab, {.position = position});
}

// Measured from the tank, even when the camera is what turns, and worked out anew on each call
// because the tank may move.
float HeadingToSecondMarker() {
    return MathExt::CalculateHorizontalAngle(Tank().Position(), Stage().arrow2Position);
}

float TurnToSecondMarker(const Object& turning) {
    return MathExt::GetDeltaAngle(turning.Euler().y, HeadingToSecondMarker());
}

}  // namespace

Routine WelcomeToBattleGround(MainMenuTutorialDialog& overlay) {
    co_await BattleScreenOpen();
    // The keys work without their controls on the screen, so they are closed until their lessons.
    Allow(Steering::None);
    Controls().disableZoomKey = Controls().disableFireKey = true;
    overlay.SetTutorialInfo();
    co_await Seconds(Stage().wellcomeDuration);
    co_await overlay.ShowCheckAndClose(Then::NextStep);
}

Routine ShowJoystickWithDelay(MainMenuTutorialDialog& overlay) {
    co_await BattleScreenOpen();
    overlay.SetTutorialInfo();
    Hud().SetJoystick(true);
    const Ref<JoystickPositionController> joystick = Joystick();
    joystick->SaveOriginalPosition();
    joystick->disableHideAlpha = joystick->disableMoveToOriginalPosition = joystick->disableInput = true;

    // Declared outside the block because the wait for the marker outlasts the highlight, which
    // goes as soon as the joystick has moved.
    Ref<Object> marker;
    {
        const Highlight highlight{joystick->Self()};
        co_await overlay.FlyHome(joystick->joystickCanvasGroup->Self());
        overlay.ShowHand(*overlay.hands.verticalMoveHandCursor, joystick->joystickCanvasGroup->Self().Position());
        // Input was held back while the joystick flew into place; it opens only now that the hand
        // shows what to do.
        joystick->disableMoveToOriginalPosition = joystick->disableInput = false;
        Allow(Steering::Forward);
        marker = PlaceMarker(Stage().arrow1Position);
        co_await JoystickMoved();
    }
    overlay.hands.verticalMoveHandCursor->SetActive(false);
    joystick->disableHideAlpha = false;
    // The reference turns false once the marker object is gone, and that is the sign of arrival.
    co_await Until([marker] { return !marker; });
    Allow(Steering::None);
    co_await overlay.ShowCheckAndClose(Then::NextStep);
}

// Finishes when the camera's yaw is within the tolerance of the marker's heading: with a heading
// of 60, a yaw of 100 keeps waiting and a yaw of 90 ends it. The tank's steering is still closed
// from the lesson before.
Routine MoveCameraWithDelay(MainMenuTutorialDialog& overlay) {
    overlay.SetTutorialInfo();
    overlay.HideBackdrop();
    MainCamera().disableInput = false;
    overlay.ShowHand(*overlay.hands.cameraMoveHandCursor, Screen::Size() * Vec2{0.65f, 0.5f});
    Log::Info("angleToTarget={} deltaAngle={}", HeadingToSecondMarker(), TurnToSecondMarker(MainCamera().Self()));
    while (std::abs(TurnToSecondMarker(MainCamera().Self())) > CameraTolerance) co_await NextFrame();
    co_await overlay.ShowCheckAndClose(Then::NextStep);
}

Routine ShowRotateTankWithDelay(MainMenuTutorialDialog& overlay) {
    co_await BattleScreenOpen();
    overlay.SetTutorialInfo();
    overlay.Backdrop().alpha = 0;
    Joystick().disableHideAlpha = true;
    Allow(Steering::Turning);
    const Ref<Object> hand = overlay.hands.horizontalMoveHandCursor;
    overlay.ShowHand(*hand, Joystick().joystickCanvasGroup->Self().Position());
    // The first drive may have left this true, which would end the wait below before the player
    // had touched anything.
    App::Get<ITutorialService>().IsJoystickMoved = false;
    co_await JoystickMoved();

    for (float turn = TurnToSecondMarker(Tank()); std::abs(turn) > TankTolerance;) {
        co_await NextFrame();
        // The hand gives way while the player is steering and returns when the input drops to
        // zero.
        hand->SetActive(Joystick().horizontalInput == 0);
        // One frame's turn is wider than the tolerance, so passing the heading counts too; passing its opposite does
        // not.
        const float before = std::exchange(turn, TurnToSecondMarker(Tank()));
        // From 3 to -2 the sign changes over a gap of 5, so the heading was passed. From 179 to
        // -179 the gap is 358, which is the wrap behind the tank, and the turn goes on.
        if (before * turn < 0 && std::abs(before - turn) < 180) break;
    }
    // Snaps the yaw onto the exact heading, keeping pitch and roll, and stops the spin that would
    // carry the tank past it. The next lesson starts with forward alone open, so the tank has to
    // point straight at the marker.
    const Vec3 angles = Tank().Euler();
    Tank().SetEuler({angles.x, HeadingToSecondMarker(), angles.z});
    Tank().Require<RigidBody>().SetAngularVelocity(Vec3{0});
    Allow(Steering::Forward);
    co_await overlay.ShowCheckAndClose(Then::NextStep);
}

Routine MoveToSecondPointWithDelay(MainMenuTutorialDialog& overlay) {
    overlay.SetTutorialInfo();
    overlay.HideBackdrop();
    Joystick().disableInput = false;
    // Once opened, left and right stay open for the rest of the drive, even after the tank is back
    // within the tolerance.
    for (const Ref<Object> marker = PlaceMarker(Stage().arrow2Position); marker; co_await NextFrame()) {
        // A tank that has strayed could never arrive by going straight on.
        if (std::abs(TurnToSecondMarker(Tank())) > CameraTolerance)
            Joystick().disableLeft = Joystick().disableRight = false;
    }
    co_await overlay.ShowCheckAndClose(Then::NextStep);
}

}  // namespace Quorval::Lessons
