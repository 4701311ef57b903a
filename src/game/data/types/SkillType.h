#pragma once

namespace Quorval {

/// The property of a tank that a skill changes. The numbers travel between players, so new members go at the end.
enum class SkillType {
    IncHitPoints,
    IncMovingSpeed,
    IncTurningSpeed,
    IncReverseSpeed,
    IncAccuracySpeed,
    DecMaxSpread,
    DecMinSpread,
    IncDamageToLight,
    IncDamageToTD,
    IncDamageToMBT,
    IncDamage,
    IncArmor,
    IncCriticalChanse,
    IgnoreArmor,
    DecIncomingDamageDuringPointCapture,
    DecDelayBetweenShots,
    IncDamageDuringPointCapture,
    ChanseIgnoreIncomingDamage,
    DecAbilityReloadTime,
};

}  // namespace Quorval
