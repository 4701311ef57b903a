/*
 * Looks up the battle's objects anew on each call and turns a missing one into a LessonError, so
 * lessons need no null checks of their own and can ask again after a wait.
 */
#include "game/tutorial/lessons/BattleStage.h"

#include "game/tutorial/MainMenuTutorialDialog.h"
#include "game/tutorial/lessons/LessonGuards.h"

namespace Quorval::BattleStage {
namespace {

// `what` completes the message, as in "there is no tank".
template <class T>
T& Present(T* thing, const char* what) {
    if (!thing) throw LessonError{std::string{"there is no "} + what};
    return *thing;
}

}  // namespace

GameScreen& Hud() {
    return RequireView<GameScreen>(ViewName::GameScreen);
}
JoystickPositionController& Joystick() {
    return Hud().mobileControllerJoystick->Require<JoystickPositionController>();
}
Brask_UIMobileButtons& Controls() {
    return Present(Brask_UIMobileButtons::Instance(), "controls hub");
}
Brask_MainCamera& MainCamera() {
    return Present(Brask_MainCamera::Find(), "battle camera");
}
Object& Tank() {
    return Present(MainCamera().currentTank.Get(), "tank");
}

}  // namespace Quorval::BattleStage
