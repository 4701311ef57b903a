#include "game/framework/utility/TimeUtils.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace QuorvalDI {

DateTime TimeUtils::UtcNow() {
    return Clock::UtcNow();
}

std::int64_t TimeUtils::GetTimestamp() {
    return std::llrint((UtcNow() - Epoch()).TotalSeconds());
}

}  // namespace QuorvalDI
