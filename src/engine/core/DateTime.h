#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Engine {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    /// Saturates at ten thousand years.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    /// The parts of "days, hh:mm:ss".
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    // clang-tidy 14 takes the 0 that a defaulted comparison is checked against for a null pointer.
    auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// A calendar moment, in ticks since the start of year 1.
struct DateTime {
    std::int64_t ticks = 0;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return From(1970, 1, 1); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    /// The midnight at which this day began.
    DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    /// "2026-01-31 23:59:59".
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr): as TimeSpan's
};

}  // namespace Engine
