#pragma once

#include <string>

namespace Quorval {

// Wordings that several of the battle's widgets share.

/// Such as "1:05".
std::string MinutesAndSeconds(int seconds);

/// Rounded up, and empty when there are none.
std::string SecondsLeft(float seconds);

/// The text key for a series of that many kills.
const char* KillSeriesKey(int count);

}  // namespace Quorval
