#pragma once

#include "game/tutorial/MainMenuTutorialDialog.h"

/// The rest of the battle, in order: aim at an enemy, zoom, fire, use the ability, destroy the enemy.
namespace Quorval::Lessons {

Routine SpawnAndAimEnemyWithDelay(MainMenuTutorialDialog& overlay);
Routine ShowZoomWithDelay(MainMenuTutorialDialog& overlay);
Routine HitEnemyWithDelay(MainMenuTutorialDialog& overlay);
Routine UseAbilityWithDelay(MainMenuTutorialDialog& overlay);
Routine DestroyEnemyWithDelay(MainMenuTutorialDialog& overlay);

}  // namespace Quorval::Lessons
