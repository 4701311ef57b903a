/*
 * Turns a packet into hit points, and to and from the array that is sent; Serialize and
 * Deserialize must name the values in the same order.
 */
#include "game/tanks/damage/DamageParams.h"

#include "engine/core/Log.h"

namespace Quorval {

int DamageParams::Worth() const {
    // An armorMod of 0.5 with ignoreArmor 0.4 gives 0.7, while 0.9 with 0.4 stops at 1.
    const float armor = armorMod < 1 ? std::min(armorMod * (ignoreArmor + 1), 1.f) : armorMod;
    const float amount = armor * (damageMod * static_cast<float>(damage) + static_cast<float>(damageBonus));
    return std::min(RoundToInt(amount), LargestAmount);
}

Net::Array DamageParams::Serialize() const {
    return Net::Pack(damage, damageBonus, damageMod, armorMod, sourceNetViewId, ignoreArmor);
}

std::optional<DamageParams> DamageParams::Deserialize(const Net::Array& values) {
    const Net::Array known(values.begin(), values.begin() + std::min(values.size(), ParamCount));
    DamageParams p;
    if (Net::Unpack(known, p.damage, p.damageBonus, p.damageMod, p.armorMod, p.sourceNetViewId, p.ignoreArmor))
        return p;
    Log::Error("DamageParams deserialization error");
    return std::nullopt;
}

}  // namespace Quorval
