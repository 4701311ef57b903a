#pragma once

#include <optional>

#include "game/framework/Namespaces.h"
#include "net/rooms/Value.h"

namespace Quorval {

/// One hit or one heal.
struct DamageParams {
    static constexpr std::size_t ParamCount = 6;
    /// No packet is worth more, which keeps sums of hit points far from overflowing.
    static constexpr int LargestAmount = 1'000'000;

    /// In hit points; for a heal, those to restore.
    int damage = 0;
    /// Added after `damageMod`.
    int damageBonus = 0;
    float damageMod = 1;
    /// Set by the zone that is hit. Below 1 the armour weakens the hit.
    float armorMod = 1;
    /// Whoever gets the credit.
    int sourceNetViewId = 0;
    /// Raises an `armorMod` that is below 1 by this share, to 1 at most.
    float ignoreArmor = 0;

    /// In hit points, against a target that can be hurt.
    int Worth() const;

    Net::Array Serialize() const;
    /// Logs a malformed packet and gives nothing. Values beyond the sixth are ignored.
    static std::optional<DamageParams> Deserialize(const Net::Array& values);
    bool operator==(const DamageParams&) const = default;
};

}  // namespace Quorval
