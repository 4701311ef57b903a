#pragma once

#include <map>
#include <optional>

namespace Quorval {

class PathTankController;
class TankDamageHandler;
struct DamageParams;

/// Why the master did not take a hit that another member reported.
enum class HitRefusal { NoTank, NotTheirs, TooLarge, TooFast };

/// The master's judgement of the hits that other members report on one tank.
///
/// Members trust each other's game for what a shot hit, but not for what no honest game could send. A hit must name
/// as its shooter a tank of the sender's that is in the match, or was a moment ago while its last shots may still
/// land, and be no larger, nor come faster, than that tank could deal with everything it carries. The pace allows for
/// lag: a tank's hits on one target come out of a budget that holds a burst of all its guns and abilities at once, and
/// fills at half as much again as their pace.
class HitAllowance {
public:
    /// Nothing when the hit is taken; it is then spent from its shooter's budget. `worth` is what it is worth here.
    std::optional<HitRefusal> Judge(const DamageParams& packet, int worth, int senderId,
                                    const TankDamageHandler& target);

    /// As a tank dies or leaves: keeps what it could deal, for the shots that it leaves in flight.
    static void Remember(const PathTankController& tank);
    /// Says once for each sender and kind of refusal that hits were refused, so that a flood leaves one line.
    static void Report(int senderId, HitRefusal refusal, int viewId, int worth);

private:
    struct Budget {
        float hitPoints = 0;
        float time = 0;
    };

    /// By the shooter's view.
    std::map<int, Budget> budgets;
};

}  // namespace Quorval
