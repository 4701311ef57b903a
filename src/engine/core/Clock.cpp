/*
 * Keeps the game's time counters in one unlocked state, which the main loop drives. BeginFrame
 * adds a frame's real and scaled time; NextPhysicsStep is then meant to be called until it gives
 * false, and moves a separate step time after the game time in fixed lengths. While a step is
 * entered, Delta and PreciseTime answer for the step, otherwise for the frame.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace Engine::Clock {
namespace {

struct State {
    double time = 0;
    double realTime = 0;
    double stepTime = 0;
    float stepLength = PhysicsStep;
    std::int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float longestFrame = LongestFrame;
    bool inStep = false;
    std::optional<DateTime> calendar;
    TimeSpan skipped;
};

State state;

}  // namespace

float Delta() {
    return state.inStep ? state.stepLength : state.delta;
}
float UnscaledDelta() {
    return state.unscaledDelta;
}
float Time() {
    return static_cast<float>(PreciseTime());
}
double PreciseTime() {
    return state.inStep ? state.stepTime : state.time;
}
double RealTime() {
    return state.realTime;
}
std::int64_t Frame() {
    return state.frame;
}
float StepFraction() {
    // With steps of 0.02, a game time of 0.05 and a step time of 0.04 give 0.5. The clamp also
    // covers a step time slightly ahead of the game time, which NextPhysicsStep allows.
    return std::clamp(static_cast<float>(state.time - state.stepTime) / state.stepLength, 0.f, 1.f);
}
void SetStepLength(float seconds) {
    state.stepLength = std::clamp(seconds, 0.001f, LongestFrame);
}
float TimeScale() {
    return state.scale;
}
void SetTimeScale(float scale) {
    state.scale = std::max(scale, 0.f);
}

DateTime UtcNow() {
    if (state.calendar) return *state.calendar + state.skipped;
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count() / 100} + state.skipped;
}

DateTime Now() {
    if (state.calendar) return UtcNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return UtcNow().AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void SetCalendar(DateTime utc) {
    state.calendar = utc;
    state.skipped = {};
}

void SetLongestFrame(float seconds) {
    state.longestFrame = seconds;
}

void SkipCalendar(TimeSpan span) {
    state.skipped = state.skipped + span;
}

void Reset() {
    state = {};
}

void BeginFrame(double realSeconds) {
    ++state.frame;
    state.realTime += realSeconds;
    state.unscaledDelta = std::min(static_cast<float>(realSeconds), state.longestFrame);
    state.delta = state.unscaledDelta * state.scale;
    state.time += state.delta;
    // A set calendar moves by the full real time; neither the scale nor the longest frame applies.
    if (state.calendar) state.calendar = state.calendar->AddSeconds(realSeconds);
}

bool NextPhysicsStep() {
    // The game time is a sum of rounded deltas, so a step counts as due even when it is up to a
    // microsecond short.
    state.inStep = state.stepTime + state.stepLength <= state.time + 1e-6;
    if (state.inStep) state.stepTime += state.stepLength;
    return state.inStep;
}

}  // namespace Engine::Clock
