#pragma once

#include "engine/core/Random.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// One stream of random numbers.
class MyRandom {
public:
    /// Seeded with `URandom::randomSeed()`.
    MyRandom();

    /// Restarts the stream.
    void seed(int value) { _random = Random(static_cast<std::uint64_t>(value)); }

    /// From 0 up to, but never, 1.
    float value() { return _random.Value(); }
    /// `max` is left out, unless it equals `min`. Throws when `min` is above `max`.
    int Range(int min, int max);
    float Range(float min, float max) { return _random.Range(min, max); }
    /// Never so near the centre that it could not be normalised.
    Vec2 insideUnitCircle();

    /// `items` must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return _random.Pick(items);
    }

private:
    Random _random;
};

/// The game's shared random streams. They are kept apart so that a draw for one purpose never shifts another's.
namespace URandom {

/// Packs, rarities, missions and matchmaking.
MyRandom& core();
/// What happens in a match, and its chest.
MyRandom& gameplay();
MyRandom& weapon();
/// Music tracks and the variety of effects.
MyRandom& visual();
MyRandom& audio();

/// A seed from the clock, in 0..65535.
int randomSeed();
/// Restarts every stream, and the engine's shared one.
void Init(int seed = randomSeed());

}  // namespace URandom

}  // namespace QuorvalDI
