#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct PlayerRankRecord;
struct RaitingRewardRecord;

/// What the screens need to know of the ranks, which they also call levels.
namespace Ranks {

/// The ratings from one rank up to the next.
struct Span {
    int from = 0;
    /// Nothing at the top rank.
    std::optional<int> to;

    /// How far a rating has come, in 0..1. The top rank is always full.
    float Share(int rating) const;
    /// "150 / 200", or the rating alone at the top rank.
    std::string Caption(int rating) const;
};

int Count();
/// Null for a number that is no rank.
const PlayerRankRecord* Find(int rank);
Span SpanOf(int rank);
/// The trophy road's rewards from the rank's threshold up to, but without, the next one's.
std::vector<const RaitingRewardRecord*> RewardsOf(int rank);

/// "Rank 3" or "Unranked", in the player's language.
std::string Title(int rank);
/// White for a rank that has none.
Color ColorOf(int rank);
void ShowIcon(Image& image, int rank);

}  // namespace Ranks

}  // namespace Quorval
