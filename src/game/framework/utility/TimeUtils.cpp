/*
 * Reads the clock for Unix timestamps and formats countdowns.
 */
#include "game/framework/utility/TimeUtils.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace QuorvalDI {

DateTime TimeUtils::UtcNow() {
    return Clock::UtcNow();
}

std::int64_t TimeUtils::GetTimestamp() {
    return std::llrint((UtcNow() - Epoch()).TotalSeconds());
}

std::string TimeUtils::FormatCountdown(TimeSpan left) {
    // Hours come from the whole span, minutes and seconds from their parts, so a day and two hours
    // gives 26:00:00.
    return Format("{0:D2}:{1:D2}:{2:D2}", static_cast<int>(left.TotalHours()), left.Minutes(), left.Seconds());
}

}  // namespace QuorvalDI
