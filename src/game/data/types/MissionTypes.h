/*
 * Defines the period and target of missions as single-member enums.
 */
#pragma once

namespace Quorval {

enum class MissionPeriodTypes { Daily };

enum class MissionTargetTypes { PlayRound };

}  // namespace Quorval
