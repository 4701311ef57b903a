/*
 * Takes the length of the stun and two effects from the shot's ability data, then on a damaging
 * hit plays one effect at the point of impact and passes the other to the target along with the
 * block.
 */
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/shots/BaseBulletAnimation.h"
#include "game/tanks/shots/BaseBulletMotor.h"

namespace Quorval {

/// Stops the tank that it hits from driving for a while.
class StunBulletMotor : public BaseBulletMotor {
    bool ReadAbilityData(const Net::Array& values) override {
        // Read by position, so the sender must put the duration first.
        return Net::Unpack(values, duration, effectOnTankHit, effectStun);
    }

    void OnDamagedTarget(PathTankController& target, int) override {
        BaseBulletAnimation::Explose(_hitPosition, effectOnTankHit);
        target.AddBlockController(duration, true, effectStun);
    }

    float duration = 0;
    EffectTypes effectOnTankHit = EffectTypes::HitTank;
    EffectTypes effectStun = EffectTypes::StunShot;
};

namespace {
const Registered<StunBulletMotor> registered;
}

}  // namespace Quorval
