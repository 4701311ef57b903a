#pragma once

namespace Quorval {

/// A tank's class. `All` is for skill trees that serve every class.
enum class TankTypes { MBT, Light, TankDestroyer, All };

/// A battle starts in a hangar tank; arsenal tanks are found on the field.
enum class TankPlaceTypes { Arsenal, Hangar };

enum class AbilityTypes {
    ThroughShot,
    Forsage,
    Xray,
    SmokeBullet,
    Repair,
    AreaBullet,
    AutoAimBullet,
    Shield,
    StationaryMode,
    Artillery,
    Hide,
    StunShot,
    IncendiaryShot,
    Napalm,
    AutoTurret,
};

}  // namespace Quorval
