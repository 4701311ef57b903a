#pragma once

#include "game/data/types/EconomyTypes.h"

namespace Quorval {

struct ChestRecord;
struct RaitingRewardRecord;

/// The two screens on which a reward of the trophy road can be collected. They differ in small ways.
enum class ClaimPlace { RanksScreen, LevelsScreen };

/// Grants a reward that has been reached and marks it collected, both or neither, and then has it shown: money and
/// cards fly, and a chest opens. Does nothing for a reward in any other state.
void ClaimTrophy(const RaitingRewardRecord& reward, ClaimPlace place);

/// Rolls a chest that costs nothing and grants its contents. This restarts the wait for the shop's free chest.
void GrantFreeChest(const ChestRecord& chest, IncomeMoneyReasons moneyReason, IncomeItemReasons itemReason);

}  // namespace Quorval
