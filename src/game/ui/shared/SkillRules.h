#pragma once

#include <string>
#include <vector>

#include "game/data/gamedb/SkillTable.h"

namespace Quorval {

int LearnedLevel(const SkillTreeRecord& skill);

/// A line for the player about each requirement that is not met.
std::vector<std::string> UnmetRequirements(const SkillTreeRecord& skill);

/// Whether the next level is on sale to the player, who may still lack the means.
bool IsLearnable(const SkillTreeRecord& skill);

/// Whether the player could learn and pay for a level of some skill now.
bool CanLearnAnySkill();

/// Buys the next level. A shortage opens the pop-up shop or an alert.
bool LearnNextLevel(const SkillTreeRecord& skill);

}  // namespace Quorval
