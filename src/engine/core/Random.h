#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

/// A stream of random numbers that is the same on every machine for one seed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The stream of the game's rules, seeded when the engine starts.
    static Random& Shared();
    /// The stream for what is only seen or heard, so that drawing never changes what happens.
    static Random& Cosmetic();

    std::uint64_t Next();
    /// From 0 up to, but never, 1.
    float Value();
    /// `high` is left out; gives `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// `items` must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t state;
};

}  // namespace Engine
