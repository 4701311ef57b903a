/*
 * Replaces the explosion with a fire that strikes around the hit point once a second and then
 * removes the projectile. `Explose` starts the `Burn` routine, which needs the projectile to stay
 * alive until its last wait is over.
 */
#include "engine/scene/Fields.h"
#include "game/tanks/shots/BaseBulletAnimation.h"
#include "game/tanks/shots/BaseBulletMotor.h"
#include "game/tanks/shots/HitList.h"

namespace Quorval {

/// Burns where it lands, and each second hurts all that stands in the fire: the shooter and allies too.
class NapalmBulletMotor : public BaseBulletMotor {
    bool ReadAbilityData(const Net::Array& values) override {
        return Net::Unpack(values, _radius, _count, _effectHit, _effectNapalm);
    }

    void Explose() override {
        BaseBulletAnimation::Explose(_hitPosition, _effectHit);
        Run(Burn());
    }

    Routine Burn() {
        int ticks = 0;
        do {
            // A count of 3 burns at 0, 1 and 2 s and ends at 3 s. A count of 0 never burns, but
            // the loop still waits one second before the removal.
            if (ticks < _count) Tick();
            co_await Seconds(1);
        } while (++ticks < _count);
        DestroyForAll();
    }

    void Tick() {
        BaseBulletAnimation::Explose(_hitPosition, _effectNapalm);
        // A new list for each tick lets the same object be hurt again every second, but only once
        // within a tick, however many zones it has.
        HitList burnt;
        for (const CastHit& hit : Around(_hitPosition, _radius)) {
            if (auto* zone = hit.object->GetAbove<BaseDamageZone>(); burnt.Add(zone))
                Strike(*zone, shot.damage, _hitPosition);
        }
    }

    float _radius = 10;
    int _count = 0;
    EffectTypes _effectHit = EffectTypes::ExplosionArea;
    EffectTypes _effectNapalm = EffectTypes::Napalm;
};

namespace {
const Registered<NapalmBulletMotor> registered;
}

}  // namespace Quorval
