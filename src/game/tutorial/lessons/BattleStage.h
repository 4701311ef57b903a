#pragma once

#include "game/tanks/camera/Brask_MainCamera.h"
#include "game/tanks/controls/Brask_UIMobileButtons.h"
#include "game/ui/battle/hud/GameScreen.h"
#include "game/ui/battle/hud/controls/JoystickPositionController.h"

/// What the battle's lessons steer. Each throws a LessonError when it is not there.
namespace Quorval::BattleStage {

GameScreen& Hud();
JoystickPositionController& Joystick();
Brask_UIMobileButtons& Controls();
Brask_MainCamera& MainCamera();
Object& Tank();

}  // namespace Quorval::BattleStage
