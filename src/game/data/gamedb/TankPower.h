#pragma once

#include <vector>

#include "game/data/gamedb/SkillParam.h"
#include "game/data/types/TankTypes.h"

namespace Quorval {

struct TankUpgradeRecord;
struct WeaponRecord;

/// Rates one level of a tank: hit points times sustained damage, weighted a little by its speed and its turret's.
int CalcTankPower(const TankUpgradeRecord& upgrade, const WeaponRecord& weapon, TankTypes tankType,
                  const std::vector<SkillParam>& skills);

}  // namespace Quorval
