#pragma once

namespace Quorval {

enum class PickupObjectTypes { Tank, RepairKit, Gear, Box };

constexpr bool IsValid(PickupObjectTypes value) {
    return value >= PickupObjectTypes::Tank && value <= PickupObjectTypes::Box;
}

/// Also the index into a player's gear belt. Armour is counted in points; the others are multipliers.
enum class GearTypes { Armor, FirePower, Speed, ReloadSpeed, Count };

constexpr bool IsValid(GearTypes value) {
    return value >= GearTypes::Armor && value <= GearTypes::ReloadSpeed;
}

}  // namespace Quorval
