#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// The one source of game time, real time and the calendar, for the main thread.
namespace Engine::Clock {

inline constexpr float PhysicsStep = 0.02f;
/// A longer frame slows the game down rather than making it jump.
inline constexpr float LongestFrame = 0.25f;

/// Scaled seconds since the last frame; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// Scaled seconds from the start to this frame; inside a physics step, to that step.
float Time();
double PreciseTime();
/// Real seconds from the start to this frame.
double RealTime();
std::int64_t Frame();
/// How far this frame lies between the last physics step and the next, in 0..1.
float StepFraction();
/// A physics step lasts `PhysicsStep` unless this says otherwise.
void SetStepLength(float seconds);

/// Replaces `LongestFrame`.
void SetLongestFrame(float seconds);

float TimeScale();
void SetTimeScale(float scale);

DateTime UtcNow();
/// In the machine's time zone; UTC while the calendar is set.
DateTime Now();
/// Detaches the calendar from the machine's: from `utc` on it moves only with the frames.
void SetCalendar(DateTime utc);
void SkipCalendar(TimeSpan span);

/// For the main loop.
void Reset();
void BeginFrame(double realSeconds);
/// Enters the next physics step that is due, or leaves the last one and gives false.
bool NextPhysicsStep();

}  // namespace Engine::Clock
