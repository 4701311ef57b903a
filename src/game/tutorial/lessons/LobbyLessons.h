#pragma once

#include "game/tutorial/MainMenuTutorialDialog.h"

/// The lobby's steps, in order. Each points at one control; mostly the screen which that opens asks for the next.
namespace Quorval::Lessons {

/// Tops up the balances, and points at the key chest.
Routine ShowMainMenuTutorialStep1(MainMenuTutorialDialog& overlay);
/// The button that opens it.
Routine ShowMainMenuTutorialStep2(MainMenuTutorialDialog& overlay);
/// The arsenal's tab.
Routine ShowMainMenuTutorialStep4(MainMenuTutorialDialog& overlay);
/// The new tank's card.
Routine ShowMainMenuTutorialStep5(MainMenuTutorialDialog& overlay);
/// The upgrade button.
Routine ShowMainMenuTutorialStep10(MainMenuTutorialDialog& overlay);
/// The battle tab.
Routine ShowMainMenuTutorialStep6(MainMenuTutorialDialog& overlay);
/// The battle button.
Routine ShowMainMenuTutorialStep7(MainMenuTutorialDialog& overlay);

}  // namespace Quorval::Lessons
