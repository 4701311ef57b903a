/*
 * Scales a hit by the armour of the part it struck and hands it on to the damage handler above.
 */
#include "game/tanks/damage/BaseDamageZone.h"

#include "engine/scene/Fields.h"
#include "game/tanks/damage/BaseDamageHandler.h"

namespace Quorval {
namespace {
const Registered<BaseDamageZone> registered;
}

void BaseDamageZone::Describe(Fields& fields) {
    fields.Optional("armorMod", armorMod);
    fields.Optional("damageZoneType", damageZoneType);
}

BaseDamageHandler* BaseDamageZone::Handler() const {
    return Self().GetAbove<BaseDamageHandler>();
}

std::optional<DamageParams> BaseDamageZone::Damage(DamageParams packet) {
    BaseDamageHandler* handler = Handler();
    if (!handler) return std::nullopt;
    // Replaces whatever the packet carried: a zone of 0.5 under a handler at 0.8 gives 0.4.
    packet.armorMod = armorMod * handler->ArmorMod();
    handler->Damage(packet);
    return packet;
}

}  // namespace Quorval
