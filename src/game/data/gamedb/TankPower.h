#pragma once

#include <vector>

#include "game/data/gamedb/SkillParam.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

struct TankUpgradeRecord;
struct WeaponRecord;

/// Whether the aim time is held at a hundredth of a second at least. Skills can take it down to nothing, so the power
/// with skills holds it; the power of the tank alone takes the weapon's figure as it stands.
enum class AimTimeFloor { Held, None };

/// Rates one level of a tank: hit points times sustained damage, weighted a little by its speed and its turret's.
int CalcTankPower(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon, TankTypes tankType,
                  const std::vector<SkillParam>& skills, AimTimeFloor aimTimeFloor = AimTimeFloor::Held);

}  // namespace Quorval
