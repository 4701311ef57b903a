#pragma once

#include "game/data/types/EffectTypes.h"
#include "game/framework/network/NetBehaviour.h"

namespace Quorval {

/// A projectile's trail, which each client draws for itself, and its explosion, which the owner plays for all.
class BaseBulletAnimation : public NetBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void Explose(Vec3 position, bool isTank) const {
        Explose(position, isTank ? shotEffectTypeOnTank : shotEffectType);
    }
    static void Explose(Vec3 position, EffectTypes effectType);

private:
    EffectTypes shotEffectType = EffectTypes::StandartExplosion;
    EffectTypes shotEffectTypeOnTank = EffectTypes::StandartExplosion;
    bool useTrail = false;
    EffectTypes trailEffectType = EffectTypes::StandartTrail;
};

}  // namespace Quorval
