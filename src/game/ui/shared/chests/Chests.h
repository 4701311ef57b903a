#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/framework/Namespaces.h"

/// What the screens that show or sell chests have in common.
namespace Quorval::Chests {

/// Logs it when there is no such chest, or when it lacks the item that prices it.
const ChestRecord* Find(int idChest);
/// That of both its picture and its 3D template.
std::string ResourcePath(const ChestRecord& chest);
ItemRarity RarityOf(const ChestRecord& chest);

/// Pays the price and calls `grant`, both or neither. A player who is short of it gets the pop-up shop.
bool Buy(const ChestRecord& chest, Price price, OutcomeMoneyReasons reason, const std::function<void()>& grant);

/// Until the shop's next free chest; negative once that is due.
TimeSpan FreeChestWait();
bool IsFreeChestDue();

}  // namespace Quorval::Chests
