#pragma once

namespace Quorval {

enum class PickupObjectTypes { Tank, RepairKit, Gear, Box };

/// Also the index into a player's gear belt. Armour is counted in points; the others are multipliers.
enum class GearTypes { Armor, FirePower, Speed, ReloadSpeed, Count };

}  // namespace Quorval
