/*
 * Gives tests of whole matches short ways to reach the battle's zone, pickups, capture points and
 * the player's tank, and to arrange pickups. The accessors ask the game service on each call and
 * dereference the answer unchecked, so a battle that has the part in question must be running.
 */
#pragma once

#include "game/battle/IGameService.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/battle/capture/CapturePointAnimation.h"
#include "game/battle/capture/CapturePointController.h"
#include "game/battle/pickups/BasePickupObject.h"
#include "game/battle/pickups/BasePickupSpawner.h"
#include "game/battle/zone/BattleZone.h"
#include "game/data/settings/GameSettings.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "tests/driver/Battle.h"

/// What the tests of whole matches look at and arrange.
namespace Quorval::Battle {

inline BattleZone& Zone() {
    return *App::Get<IGameService>().GetBattleZone();
}
inline BasePickupSpawner& Spawner() {
    return *App::Get<IGameService>().GetBasePickupSpawner();
}
inline CapturePointController& Points() {
    return *App::Get<IGameService>().GetCapturePointController();
}
inline CapturePoint& MiddlePoint() {
    return *Points().CapturePoints().at(1);
}
inline Color ColorOf(const CapturePoint& point) {
    return point.Self().GetBelow<CapturePointAnimation>()->CurrentColor();
}

// Drops the height: (3, 8, 5) becomes (3, 5).
inline Vec2 OnMap(Vec3 position) {
    return {position.x, position.z};
}
inline Vec3 OurPosition() {
    return OurTank().TankObject().Position();
}
inline int OurHitPoints() {
    return OurTank().DamageHandler().HitPoints();
}
// The tank is looked up first, so hit points are not read when there is none. A tank at 0 counts
// as gone.
inline bool HasOurTank() {
    return Mode().OurTank() && OurHitPoints() > 0;
}

inline void ClearPickups() {
    // Walks a copy of the list, so that destroying a pickup cannot disturb the loop. Boxes are
    // left in place.
    for (const auto pickups = Spawner().pickupObjects; const Ref<BasePickupObject>& pickup : pickups) {
        if (pickup->Content().kind != PickupObjectTypes::Box) Use<Network>().Destroy(pickup->Self());
    }
}

/// Gear is for speed.
inline Ref<Object> Drop(PickupObjectTypes kind, ItemRarity rarity, Vec3 position) {
    return Spawner().SpawnObject(kind, position, position, Quat{1, 0, 0, 0}, rarity, false, GearTypes::Speed);
}

}  // namespace Quorval::Battle
