/*
 * Runs routines as C++20 coroutines that are parked in a RoutineRun between frames. Awaiting a
 * Wait stores the innermost frame, a phase and a condition in that run, and control falls back to
 * Resume. The Scheduler calls Resume again in each pass of that phase, and the coroutine goes on
 * once the condition holds.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

/// Frame lengths do not add up exactly; without this a wait would often take one frame too many.
constexpr double Slack = 1e-5;

Wait UntilClock(double (*clock)(), float seconds) {
    // The frame check makes even a wait of 0 seconds last a frame: begun in frame 10, it cannot
    // end before frame 11.
    return {RoutinePhase::Update, [clock, due = clock() + seconds - Slack, frame = Clock::Frame()] {
                return Clock::Frame() > frame && clock() >= due;
            }};
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) {
    // The inner routine shares the caller's run, so a Wait at any depth parks itself there.
    // Returning its frame starts it at once.
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineRun& run = *frame.promise().run;
    run.waiting = frame;
    run.phase = phase;
    run.waitIsOver = over;
}

Wait NextFrame() {
    return UntilClock(Clock::RealTime, 0);
}
Wait EndOfFrame() {
    return {RoutinePhase::EndOfFrame, nullptr};
}
Wait NextPhysicsStep() {
    return {RoutinePhase::PhysicsStep, nullptr};
}
Wait Seconds(float seconds) {
    return UntilClock(Clock::PreciseTime, seconds);
}
Wait RealSeconds(float seconds) {
    return UntilClock(Clock::RealTime, seconds);
}
Wait Until(std::function<bool()> condition) {
    return {RoutinePhase::Update, std::move(condition), true};
}

bool RoutineHandle::IsRunning() const {
    const auto held = run.lock();
    return held && !held->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto held = run.lock()) held->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([self = *this] { return !self.IsRunning(); });
}

RoutineRun::RoutineRun(Routine started, const Owner& owner)
    : routine(std::move(started)), waiting(routine->frame), ownerName(TypeName(typeid(owner))) {
    // The promise keeps a raw pointer, so a RoutineRun must stay at its address while its routine
    // lives.
    routine->frame.promise().run = this;
}

void RoutineRun::Resume() {
    executing = true;
    try {
        if (!waitIsOver || waitIsOver()) waiting.resume();
        if (routine->frame.done()) {
            stopped = true;
            routine->await_resume();
        }
    } catch (const std::exception& failure) {
        stopped = true;
        Log::Fault(fmt::format("a routine of {}", ownerName), failure);
    }
    executing = false;
    if (stopped) Stop();
}

void RoutineRun::Stop() {
    stopped = true;
    // A coroutine must not be destroyed while it executes, so Resume calls Stop again afterwards.
    if (executing) return;
    waitIsOver = nullptr;
    routine.reset();
}

}  // namespace Engine
