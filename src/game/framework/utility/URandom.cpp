/*
 * Keeps five random streams and hands each out through its own function. They are built together
 * on first use with seeds from the clock, and Init restarts them all from one seed.
 */
#include "game/framework/utility/URandom.h"

#include <array>
#include <stdexcept>

#include "engine/core/Clock.h"

namespace QuorvalDI {
namespace {

/// Reseeded whenever the application starts, so nothing carries over from one run to the next.
std::array<MyRandom, 5>& Streams() {
    static std::array<MyRandom, 5> streams;
    return streams;
}

}  // namespace

MyRandom::MyRandom() : _random(static_cast<std::uint64_t>(URandom::randomSeed())) {}

int MyRandom::Range(int min, int max) {
    if (min > max) throw std::invalid_argument("The minimum of a random range is above its maximum");
    return _random.Range(min, max);
}

Vec2 MyRandom::insideUnitCircle() {
    for (;;) {
        // Points come from the square around the circle and are drawn again until one fits, which
        // keeps the spread even: (0.9, 0.9) has squared length 1.62 and is dropped. The lower
        // bound drops points within 0.01 of the centre.
        const Vec2 point{2 * value() - 1, 2 * value() - 1};
        const float squaredLength = glm::dot(point, point);
        if (squaredLength <= 1 && squaredLength >= 0.0001f) return point;
    }
}

MyRandom& URandom::core() {
    return Streams()[0];
}
MyRandom& URandom::gameplay() {
    return Streams()[1];
}
MyRandom& URandom::weapon() {
    return Streams()[2];
}
MyRandom& URandom::visual() {
    return Streams()[3];
}
MyRandom& URandom::audio() {
    return Streams()[4];
}

int URandom::randomSeed() {
    return static_cast<int>(Clock::Now().ticks & 0xFFFF);
}

void URandom::Init(int seed) {
    Random::Shared() = Random(static_cast<std::uint64_t>(seed));
    // The streams share the seed but not their state, so a draw from one does not advance the
    // others.
    for (MyRandom& stream : Streams()) stream.seed(seed);
}

}  // namespace QuorvalDI
