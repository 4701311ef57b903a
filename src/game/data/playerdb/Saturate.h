#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quorval {

/// The nearest `int`: balances and counts stop at their limits instead of wrapping round.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr void AddSaturating(int& value, std::int64_t amount) {
    value = Saturate(value + amount);
}

}  // namespace Quorval
