#pragma once

#include "game/tanks/abilities/BaseActiveAbility.h"
#include "game/tanks/weapons/BaseWeaponController.h"
#include "tests/driver/Battle.h"

/// The local player's gun and abilities, during a match.
namespace Quorval::Battle {

BaseWeaponController& OurWeapons();

/// Holds the camera on a point until the gun points there and has settled.
void AimAt(Driver& game, Vec3 point);
/// At the middle of its hull.
void AimAt(Driver& game, const IBattleTank& tank);
/// Waits for the gun to be loaded, and presses the fire key.
void Fire(Driver& game);

/// Makes that the tank's only ability.
BaseActiveAbility& Equip(AbilityTypes type);

}  // namespace Quorval::Battle
