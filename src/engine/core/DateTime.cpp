/*
 * Turns calendar dates into tick counts and back by counting whole days from the first of January
 * of year 1, with std::chrono supplying the calendar rules. The time of day is what the ticks hold
 * beyond those days.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year{1} / 1 / 1;

chrono::year_month_day Civil(DateTime moment) {
    return FirstDay + chrono::days{moment.ticks / TimeSpan::TicksPerDay};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Ten thousand years are about 3.2e18 ticks, within the 9.2e18 that 64 bits hold, so clamping
    // first keeps the rounding from overflowing. A NaN would pass through the clamp and is made
    // zero.
    constexpr double Most = 10'000 * 365.25 * 86'400;
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -Most, Most) * TicksPerSecond)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto days = (chrono::sys_days{chrono::year{year} / month / day} - FirstDay).count();
    return {days * TimeSpan::TicksPerDay + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond};
}

int DateTime::Year() const {
    return static_cast<int>(Civil(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Civil(*this).day()));
}
int DateTime::DayOfYear() const {
    return (*this - From(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

}  // namespace Engine
