/*
 * Plays a projectile's effects through `ManagerFX`: a trail that follows its view from the start,
 * if the template asks for one, and an explosion at a given point.
 */
#include "game/tanks/shots/BaseBulletAnimation.h"

#include "engine/scene/Fields.h"
#include "game/tanks/effects/ManagerFX.h"

namespace Quorval {
namespace {
const Registered<BaseBulletAnimation> registered;
}

void BaseBulletAnimation::Describe(Fields& fields) {
    fields.Optional("shotEffectType", shotEffectType);
    fields.Optional("shotEffectTypeOnTank", shotEffectTypeOnTank);
    fields.Optional("useTrail", useTrail);
    fields.Optional("trailEffectType", trailEffectType);
}

void BaseBulletAnimation::OnStart() {
    if (useTrail)
        ManagerFX::PlayEffect(trailEffectType, Self().Position(), Vec3{0}, {.follow = ViewId(), .local = true});
}

// Being static, this needs no component, so a projectile can play an effect from its own ability
// data.
void BaseBulletAnimation::Explose(Vec3 position, EffectTypes effectType) {
    ManagerFX::PlayEffect(effectType, position, Vec3{0});
}

}  // namespace Quorval
