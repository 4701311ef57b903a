#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/tanks/damage/DamageParams.h"

namespace Quorval {

class BaseDamageHandler;

enum class DamageZoneTypes { Front, Rear, Side, Tower };

/// Beside a collider, passes the hits on it to the damage handler above, through the armour of that part.
class BaseDamageZone : public Behaviour {
public:
    void Describe(Fields& fields) override;

    BaseDamageHandler* Handler() const;
    /// Gives the packet as the handler got it; nothing without a handler.
    std::optional<DamageParams> Damage(DamageParams packet);

    float armorMod = 1;
    DamageZoneTypes damageZoneType = DamageZoneTypes::Front;
};

}  // namespace Quorval
