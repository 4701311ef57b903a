#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Json.h"

namespace Engine {

/// A set of layers: bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask >> layer & 1) != 0;
}

/// Which layers touch which, for contacts, triggers and wheels; casts bring a mask of their own. Everything touches
/// everything, except for what the content lists:
///
///     {"touchNothing": [15], "passThrough": [[8, 11], [9, 11]]}
class CollisionRules {
public:
    static constexpr std::string_view Path = "Settings/CollisionRules";

    CollisionRules() { masks.fill(AllLayers); }
    void Read(const Json& json);

    LayerMask TouchedBy(int layer) const { return masks[layer]; }
    bool Touch(int a, int b) const { return HasLayer(masks[a], b); }

private:
    std::array<LayerMask, 32> masks;
};

}  // namespace Engine
