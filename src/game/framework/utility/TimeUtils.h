#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "game/framework/Namespaces.h"

/// Unix time, as kept in preferences and offers. The databases count from the year 1 instead; never mix the two.
namespace QuorvalDI::TimeUtils {

inline DateTime Epoch() {
    return DateTime::UnixEpoch();
}
DateTime UtcNow();
/// Seconds since the epoch, rounded to the nearest; a half goes to the even one.
std::int64_t GetTimestamp();

/// "hh:mm:ss", with hours that count on past a day.
std::string FormatCountdown(TimeSpan left);

}  // namespace QuorvalDI::TimeUtils
