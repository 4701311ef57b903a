/*
 * Deals one blast around the hit point, scaling the damage by each object's distance from the
 * centre. The owner's `Explose` gathers what lies in the radius, drops friends and repeats,
 * strikes the rest, and then either waits for another explosion or removes the projectile.
 */
#include "engine/scene/Fields.h"
#include "game/tanks/shots/BaseBulletMotor.h"
#include "game/tanks/shots/HitList.h"

namespace Quorval {

/// Hurts every enemy within a radius, less toward the edge.
class AreaBulletMotor : public BaseBulletMotor {
    bool ReadAbilityData(const Net::Array& values) override {
        // The radius must be positive, since the falloff divides by it.
        return Net::Unpack(values, radius, minDamageMod) && radius > 0;
    }

    void Explose() override {
        for (const CastHit& hit : Around(_hitPosition, radius)) {
            auto* zone = hit.object->Get<BaseDamageZone>();
            // `Add` also refuses a null zone, so `zone` can be used below. The list lasts as long
            // as the projectile, so a repeated explosion passes over whatever an earlier one hurt.
            if (IsFriendly(*hit.object) || !_findedDamageHandler.Add(zone)) continue;
            // With radius 10 and `minDamageMod` 0.5, an object 5 away gets a share of 0.75, so 100
            // damage becomes 75.
            const float share = Lerp(1, minDamageMod, glm::distance(_hitPosition, hit.object->Position()) / radius);
            Strike(*zone, RoundToInt(share * static_cast<float>(shot.damage)), _hitPosition);
        }
        ShowExplosion(_hitPosition, nullptr);
        if (!ExploseAgain()) DestroyForAll();
    }

    float radius = 10;
    float minDamageMod = 0.5f;
    HitList _findedDamageHandler;
};

namespace {
const Registered<AreaBulletMotor> registered;
}

}  // namespace Quorval
