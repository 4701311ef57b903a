#pragma once

#include <vector>

namespace Quorval {

struct TankRecord;

/// Hands out tanks to bots so that every tank gets its turn before any is seen again.
class BotTankPicker {
public:
    /// One of `tanks` at that level, as an upgrade id that is not in `excludeList` and is then added to it. An epic
    /// tank needs and uses up one of `epicCount`. When none fits it gives 0 and starts a new round.
    int Pick(std::vector<const TankRecord*> tanks, int upgradeLevel, std::vector<int>& excludeList, int& epicCount);

private:
    /// The cards of the tanks that have had their turn.
    std::vector<int> _excludeTankCardList;
};

}  // namespace Quorval
