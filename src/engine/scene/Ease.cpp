/*
 * Computes every ease from one In function per family: Eased picks the family from the enum's
 * value and mirrors the function for Out and InOut.
 */
#include "engine/scene/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

float BounceIn(float t) {
    const float u = (1 - t) * 2.75f;
    const auto arc = [u](float middle, float floor) { return 1 - ((u - middle) * (u - middle) + floor); };
    // Each arc is 0 where it meets the next, at u = 1, 2 and 2.5, so the curve has no jumps.
    return u < 1 ? arc(0, 0) : u < 2 ? arc(1.5f, 0.75f) : u < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The In form of each family, in the order of Ease; the other two are mirrored from it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * Pi / 3); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because some families miss them: the Expo formula gives 2^-10 at
    // 0, not 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::Step) return 0;
    // Relies on the order of the enum: OutCubic is 8, so index 7 gives family 7 / 3 = 2 and form 7
    // % 3 = 1, Out.
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(t * 2) / 2 : 1 - in(2 - t * 2) / 2;
    }
}

}  // namespace Engine
