/*
 * Plays a shot's effect at the muzzle, then runs a routine that eases the barrel from full recoil
 * back to the rest position taken in OnCreate.
 */
#include "game/tanks/weapons/BaseWeaponAnimation.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/tanks/effects/ManagerFX.h"

namespace Quorval {
namespace {
const Registered<BaseWeaponAnimation> registered;
}

void BaseWeaponAnimation::Describe(Fields& fields) {
    fields.Optional("shotEffectType", shotEffectType);
    fields.Required("barrel", barrel);
    fields.Optional("recoilDistance", recoilDistance);
    fields.Optional("recoilDuration", recoilDuration);
}

void BaseWeaponAnimation::OnCreate() {
    restPosition = barrel->LocalPosition();
}

void BaseWeaponAnimation::Fire(const Object& muzzle) {
    ManagerFX::PlayEffect(shotEffectType, muzzle.Position(), muzzle.Euler(), {.local = true});
    // Two running routines would both set the barrel's position.
    recoil.Stop();
    recoil = Run(Recoil());
}

Routine BaseWeaponAnimation::Recoil() {
    for (float left = recoilDuration; left > 0; left -= Clock::Delta()) {
        // With 0.225 of 0.45 s left the share is 0.5, so the barrel stands 0.25 m back.
        const float share = glm::smoothstep(0.f, recoilDuration, left);
        barrel->SetLocalPosition(restPosition - Axis::Forward * recoilDistance * share);
        co_await NextFrame();
    }
    barrel->SetLocalPosition(restPosition);
}

}  // namespace Quorval
