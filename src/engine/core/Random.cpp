/*
 * Derives all its draws from `Next`, so one seed and one order of calls give the same results. The
 * two shared streams are separate objects, so drawing from one does not advance the other.
 */
#include "engine/core/Random.h"

namespace Engine {

Random& Random::Shared() {
    static Random stream{1};
    return stream;
}

Random& Random::Cosmetic() {
    static Random stream{2};
    return stream;
}

std::uint64_t Random::Next() {  // SplitMix64
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, because high - low can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // Area grows with the squared radius; without the root, points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float y = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace Engine
