/*
 * Loads the trophy road's rewards, which stay in the order they were read because there is no
 * sort, and picks out those within a span of ratings.
 */
#include "game/data/gamedb/RaitingRewardTable.h"

#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {

void RaitingRewardRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("raiting", raiting);
    fields.Optional("item", idItem);
    fields.Optional("addItemCount", addItemCount);
    fields.Optional("addCoins", addCoins);
    fields.Optional("addGems", addGems);
    fields.Optional("addSkillPoints", addSkillPoints);
    fields.Optional("addKeys", addKeys);
}

RaitingRewardTable::RaitingRewardTable() : TypedTable("RaitingReward") {
    AddRecords<RaitingRewardRecord>(*this, "Settings/DB/RaitingRewards");
}

std::vector<const RaitingRewardRecord*> RaitingRewardTable::GetRange(int minRaiting, int maxRaiting) const {
    // With stops at 100, 200 and 300, a range of 100 to 200 gives the first two. A minimum above
    // the maximum gives an empty list.
    return FindAll([&](const auto& reward) { return reward.raiting >= minRaiting && reward.raiting <= maxRaiting; });
}

}  // namespace Quorval
