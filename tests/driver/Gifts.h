#pragma once

/// Puts things into the running game's profile, to set a scene.
namespace Quorval::Gifts {

void Coins(int count);
void Gems(int count);
void SkillPoints(int count);
/// A tank's cards, a level of a tank, or levels of a skill.
void Item(int itemId, int count);
/// Raises the rating to where that rank begins.
void Rank(int rank);

}  // namespace Quorval::Gifts
