#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "game/data/playerdb/UserTankShopSlotTable.h"

/// The stock of the tank-card shop. Slots count from 1.
namespace Quorval::CardShop {

/// Until all slots are drawn anew; negative when that is overdue.
TimeSpan TimeToRenewal();
/// Returns whether it was due.
bool RenewIfDue();

/// Brings the first `slotCount` slots up to date and returns those to show: the offers, and the empty ones that the
/// player's rank has yet to open. An open slot for which no card can be drawn is left out.
std::vector<const UserTankShopSlotRecord*> Restock(int slotCount);

}  // namespace Quorval::CardShop
