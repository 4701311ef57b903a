#include "engine/scene/Fields.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/shots/BaseBulletMotor.h"
#include "game/tanks/shots/HitList.h"

namespace Quorval {

/// Flies through walls and tanks until its time runs out, and hurts each enemy on its way once.
class TroughBulletMotor : public BaseBulletMotor {
    void CheckForTarget() override {
        // All hits, since a single frame may carry it through a wall and the tank behind that.
        for (const CastHit& hit : Physics::RaycastAll(Course(), Reach(), ShotLayers)) {
            auto* zone = hit.object->Get<BaseDamageZone>();
            if (IsFriendly(*hit.object) || !_findedDamageHandler.Add(zone)) continue;
            Run(Pierce(zone, hit.point, hit.distance / shot.speed));
        }
    }

    Routine Pierce(Ref<BaseDamageZone> zone, Vec3 point, float delay) {
        co_await Seconds(delay);
        if (zone) Strike(*zone, shot.damage, point);
        ShowExplosion(point, zone.Get());
    }

    HitList _findedDamageHandler;
};

namespace {
const Registered<TroughBulletMotor> registered;
}

}  // namespace Quorval
