#pragma once

#include "game/tutorial/TutorialType.h"
#include "tests/driver/Driver.h"

/// Plays the tutorial as a new player would, with keys and mouse only.
namespace Quorval::Newcomer {

/// Waits until that step's overlay is ready for the player, first getting past whatever lies between lessons.
void AwaitLesson(Driver& game, TutorialType lesson);
/// Does what the step asks.
void Pass(Driver& game, TutorialType lesson);
/// From the current step on, until `lesson` is ready for the player.
void PlayUpTo(Driver& game, TutorialType lesson);
/// Clicks through a chest's opening until the lobby is back.
void SitThroughChest(Driver& game);

}  // namespace Quorval::Newcomer
