#pragma once

#include "game/data/storage/DBTable.h"

namespace Quorval {

/// One stop of the trophy road. It gives one kind of reward.
struct RaitingRewardRecord : DBRecord {
    int raiting = 0;
    int idItem = 0;  ///< A chest, a tank card or 0.
    int addItemCount = 0;
    int addCoins = 0;
    int addGems = 0;
    int addSkillPoints = 0;
    int addKeys = 0;

    void Describe(Fields& fields);
};

class RaitingRewardTable : public GameTable<RaitingRewardRecord> {
public:
    RaitingRewardTable();

    /// Both bounds are included.
    std::vector<const RaitingRewardRecord*> GetRange(int minRaiting, int maxRaiting) const;
};

}  // namespace Quorval
