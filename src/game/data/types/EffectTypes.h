#pragma once

namespace Quorval {

/// The battle effects. The numbers travel between players, so new members go at the end.
enum class EffectTypes {
    StandartShot,
    StandartExplosion,
    WaveRadial,
    Smoke,
    StandartTrail,
    SuperTrail,
    ActiveShield,
    Forsage,
    XRay,
    ExplosionArea,
    Repair,
    SiegeMode,
    ArteliryMark,
    HitTank,
    StunShot,
    TankBurn,
    Napalm,
    BigExplosion,
    InvulnerabilityShield,
    ChangeTankUncommon,
    ChangeTankRare,
    ChangeTankEpic,
    PickupUncommon,
    PickupRare,
    PickupEpic,
};

constexpr bool IsValid(EffectTypes value) {
    return value >= EffectTypes::StandartShot && value <= EffectTypes::PickupEpic;
}

}  // namespace Quorval
