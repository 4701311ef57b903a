#include "game/tanks/damage/HitAllowance.h"

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/damage/BaseDamageZone.h"
#include "game/tanks/damage/Firepower.h"
#include "game/tanks/damage/TankDamageHandler.h"

namespace Quorval {
namespace {

/// How much more than the honest pace and burst a budget allows, for hits that lag bunches together.
constexpr float LagSlack = 1.5f;

struct Shooter {
    int controllerId = 0;
    Firepower fire;
    /// In game time, once the tank has died or left.
    std::optional<float> goneAt;
};

/// By view. Only tanks that have gone stay here for long.
std::map<int, Shooter>& Shooters() {
    static std::map<int, Shooter> shooters;
    return shooters;
}

bool HasLanded(const Shooter& shooter) {
    return shooter.goneAt && Clock::Time() - *shooter.goneAt > shooter.fire.inFlight;
}

/// The tank that fired, as the packet names it: still in the match, or gone so recently that its shots may land.
std::optional<Shooter> FindShooter(int viewId, int senderId, bool& isTheirs) {
    auto& shooters = Shooters();
    if (const PathTankController* tank = TankDamageHandler::TankOf(viewId);
        tank && !tank->Self().Require<TankDamageHandler>().IsDead()) {
        isTheirs = tank->View()->IsControlledBy(senderId);
        return shooters[viewId] = {tank->View()->ControllerId(), Firepower::Of(*tank), std::nullopt};
    }
    const auto found = shooters.find(viewId);
    if (found == shooters.end()) return std::nullopt;
    // A tank swapped for another goes without dying.
    if (!found->second.goneAt) found->second.goneAt = Clock::Time();
    if (HasLanded(found->second)) {
        shooters.erase(found);
        return std::nullopt;
    }
    isTheirs = found->second.controllerId == senderId;
    return found->second;
}

/// The most that the target's armour multiplies a hit: its weakest zone, and no shield.
float ArmourReach(const TankDamageHandler& target) {
    float weakest = 1;
    for (const BaseDamageZone* zone : target.Self().GetAllBelow<BaseDamageZone>()) {
        weakest = std::max(weakest, zone->armorMod);
    }
    return weakest * std::max(target.ArmorMod(), 1.f);
}

std::string_view Why(HitRefusal refusal) {
    switch (refusal) {
        case HitRefusal::NoTank: return "they name no tank in the match as the shooter";
        case HitRefusal::NotTheirs: return "they name another's tank as the shooter";
        case HitRefusal::TooLarge: return "they are larger than the shooter's weapons deal";
        case HitRefusal::TooFast: return "they come faster than the shooter's weapons fire";
    }
    return "";
}

}  // namespace

std::optional<HitRefusal> HitAllowance::Judge(const DamageParams& packet, int worth, int senderId,
                                              const TankDamageHandler& target) {
    bool isTheirs = false;
    const std::optional<Shooter> shooter = FindShooter(packet.sourceNetViewId, senderId, isTheirs);
    if (!shooter) return HitRefusal::NoTank;
    if (!isTheirs) return HitRefusal::NotTheirs;

    const float armour = ArmourReach(target);
    const Firepower& fire = shooter->fire;
    if (static_cast<float>(worth) > static_cast<float>(fire.largest) * armour + 0.5f) return HitRefusal::TooLarge;

    const float now = Clock::Time();
    const float capacity = (LagSlack * fire.burst + static_cast<float>(fire.largest)) * armour;
    const auto [entry, isNew] = budgets.try_emplace(packet.sourceNetViewId, Budget{capacity, now});
    Budget& budget = entry->second;
    budget.hitPoints = std::min(budget.hitPoints + (now - budget.time) * LagSlack * fire.perSecond * armour, capacity);
    budget.time = now;
    if (static_cast<float>(worth) > budget.hitPoints + 0.5f) return HitRefusal::TooFast;
    budget.hitPoints -= static_cast<float>(worth);
    return std::nullopt;
}

void HitAllowance::Remember(const PathTankController& tank) {
    auto& shooters = Shooters();
    std::erase_if(shooters, [](const auto& entry) { return HasLanded(entry.second); });
    const NetView* view = tank.View();
    if (!view || view->Id() == 0) return;
    shooters[view->Id()] = {view->ControllerId(), Firepower::Of(tank), Clock::Time()};
}

void HitAllowance::Report(int senderId, HitRefusal refusal, int viewId, int worth) {
    static std::set<std::pair<int, HitRefusal>> told;
    if (!told.emplace(senderId, refusal).second) return;
    Log::Warning("Refused hits from player {} on view {} (one worth {}): {}; the rest from them go unsaid", senderId,
                 viewId, worth, Why(refusal));
}

}  // namespace Quorval
