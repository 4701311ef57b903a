#pragma once

namespace Quorval {

class PathTankController;

/// What one tank could deal with all that it carries at their strongest: its guns, the shots of its abilities and
/// its turret, with its skills, gear and boosts. Amounts are before the target's armour.
struct Firepower {
    static Firepower Of(const PathTankController& tank);

    /// The largest single hit.
    int largest = 0;
    /// The hit points that could land on one target at once, with every gun loaded and every ability ready, and the
    /// pace at which that comes back.
    float burst = 0;
    float perSecond = 0;
    /// How long after the tank is gone its last shots may still land, with what they leave behind.
    float inFlight = 0;
};

}  // namespace Quorval
