#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineRun;

/// The points in a frame at which routines go on.
enum class RoutinePhase { PhysicsStep, Update, EndOfFrame };

/// Work that spans frames: a coroutine that an Owner runs (`Run(CountDown())`) or another routine awaits.
///
/// Take parameters by value, since the caller is long gone after the first wait; for the same reason a routine is
/// never a capturing lambda. g++ 12 destroys a lambda or a braced value twice when it is written inside a co_await
/// expression, so name it first unless it holds only numbers, pointers and Refs.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits; made by the functions below.
class [[nodiscard]] Wait {
public:
    Wait(RoutinePhase phase, std::function<bool()> over, bool maySkip = false)
        : phase(phase), over(std::move(over)), maySkip(maySkip) {}

    bool await_ready() const { return maySkip && over(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    RoutinePhase phase;
    std::function<bool()> over;
    bool maySkip;
};

Wait NextFrame();
/// After this frame's late updates.
Wait EndOfFrame();
Wait NextPhysicsStep();
/// Scaled time, and at least a frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);

/// A routine that was started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> run;
};

}  // namespace Engine
