#pragma once

#include "game/tutorial/MainMenuTutorialDialog.h"

/// The first five steps, in order: welcome, drive to a marker, look round, turn, drive to a second marker.
namespace Quorval::Lessons {

Routine WelcomeToBattleGround(MainMenuTutorialDialog& overlay);
Routine ShowJoystickWithDelay(MainMenuTutorialDialog& overlay);
Routine MoveCameraWithDelay(MainMenuTutorialDialog& overlay);
Routine ShowRotateTankWithDelay(MainMenuTutorialDialog& overlay);
Routine MoveToSecondPointWithDelay(MainMenuTutorialDialog& overlay);

}  // namespace Quorval::Lessons
