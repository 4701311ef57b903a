/*
 * Adds burning to a normal direct hit. The base class deals the damage first and then calls
 * `OnDamagedTarget` with its worth, from which the burn per second is worked out.
 */
#include "engine/scene/Fields.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/shots/BaseBulletAnimation.h"
#include "game/tanks/shots/BaseBulletMotor.h"

namespace Quorval {

/// Sets the tank that it hits on fire.
class IncendiaryBulletMotor : public BaseBulletMotor {
    bool ReadAbilityData(const Net::Array& values) override {
        return Net::Unpack(values, duration, damageModOverTime, effectOnTankHit, effectOverTime);
    }

    void OnDamagedTarget(PathTankController& target, int damage) override {
        BaseBulletAnimation::Explose(_hitPosition, effectOnTankHit);
        // A hit worth 50 with a modifier of 0.1 burns for 5 a second. One worth 3 would round to
        // 0, so it is raised to 1.
        const int perSecond = std::max(RoundToInt(damageModOverTime * static_cast<float>(damage)), 1);
        // Part seconds are dropped, so a duration of 4.8 counts as 4. The burn is credited to the
        // shooter's view.
        target.AddDamageOverTime(FloorToInt(duration), perSecond, effectOverTime, shot.ownerViewId);
    }

    float duration = 0;
    float damageModOverTime = 0;
    EffectTypes effectOnTankHit = EffectTypes::HitTank;
    EffectTypes effectOverTime = EffectTypes::TankBurn;
};

namespace {
const Registered<IncendiaryBulletMotor> registered;
}

}  // namespace Quorval
