#pragma once

#include "engine/scene/Object.h"
#include "game/data/types/EffectTypes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Shows a gun's shot on this client: the flash at the muzzle, and the barrel running back and out again.
class BaseWeaponAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Fire(const Object& muzzle);

private:
    Routine Recoil();

    EffectTypes shotEffectType = EffectTypes::StandartShot;
    Ref<Object> barrel;
    /// In metres, and in seconds until the barrel is out again.
    float recoilDistance = 0.5f;
    float recoilDuration = 0.45f;

    Vec3 restPosition{0};
    RoutineHandle recoil;
};

}  // namespace Quorval
