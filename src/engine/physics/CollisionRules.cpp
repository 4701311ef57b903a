/*
 * Clears bits in the layer masks, on both sides of a pair, so that Touch gives the same answer
 * either way round.
 */
#include "engine/physics/CollisionRules.h"

namespace Engine {

void CollisionRules::Read(const Json& json) {
    const auto layerOf = [this](const Json& item) {
        if (item.Int() < 0 || item.Int() >= std::ssize(masks)) item.Fail("a layer is a number from 0 to 31");
        return item.Int();
    };
    const auto separate = [this](int a, int b) {
        masks[a] &= ~(LayerMask{1} << b);
        masks[b] &= ~(LayerMask{1} << a);
    };
    for (const Json& layer : json["touchNothing"].Items()) {
        // `other` also reaches the layer itself, so two objects on such a layer do not touch
        // either.
        for (int other = 0; other < std::ssize(masks); ++other) separate(layerOf(layer), other);
    }
    for (const Json& pair : json["passThrough"].Items()) separate(layerOf(pair[0]), layerOf(pair[1]));
}

}  // namespace Engine
