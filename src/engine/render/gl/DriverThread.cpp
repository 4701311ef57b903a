/*
 * Runs work on one thread, a piece at a time, with `_busy` set from the hand-over until the work
 * and its captures are gone. `Post` fills `_pending` and wakes `Serve`, which takes the work out,
 * runs it and clears `_busy`. An exception waits in `_failure` until a later `Post` or `Wait`
 * throws it or the destructor logs it.
 */
#include "engine/render/gl/DriverThread.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine::Gl {

// `_thread` is declared last, so the mutex, the condition and the flags exist before `Serve`
// starts to use them.
DriverThread::DriverThread(std::function<void()> enter, std::function<void()> leave)
    : _enter(std::move(enter)), _leave(std::move(leave)), _busy(true), _thread([this] { Serve(); }) {}

DriverThread::~DriverThread() {
    {
        std::unique_lock lock{_mutex};
        _changed.wait(lock, [&] { return !_busy; });
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
    // Needs no lock, as the joined thread can no longer write it.
    if (_failure) {
        try {
            std::rethrow_exception(_failure);
        } catch (const std::exception& failure) {
            Log::Error("Drawing failed: {}", failure.what());
        }
    }
}

void DriverThread::Post(std::function<void()> work) {
    {
        std::unique_lock lock{_mutex};
        _changed.wait(lock, [&] { return !_busy; });
        // Throws before `_pending` is set, so `work` is dropped unrun when what came before it
        // failed.
        ThrowFailure();
        _pending = std::move(work);
        _busy = true;
    }
    _changed.notify_all();
}

void DriverThread::Wait() {
    std::unique_lock lock{_mutex};
    _changed.wait(lock, [&] { return !_busy; });
    ThrowFailure();
}

void DriverThread::ThrowFailure() {
    // Cleared as it is thrown, so a failure is reported once.
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void DriverThread::Serve() {
    const auto attempt = [&](const std::function<void()>& work) {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock{_mutex};
            if (!_failure) _failure = std::current_exception();
        }
    };
    // Busy until the thread holds the context.
    attempt(_enter);
    {
        const std::lock_guard lock{_mutex};
        _busy = false;
    }
    _changed.notify_all();
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock{_mutex};
            _changed.wait(lock, [&] { return _pending || _stopping; });
            if (!_pending) break;
            work = std::exchange(_pending, nullptr);
        }
        attempt(work);
        // The work's captures go before it counts as done, so that nothing it held outlives the wait for it.
        work = nullptr;
        {
            const std::lock_guard lock{_mutex};
            _busy = false;
        }
        _changed.notify_all();
    }
    attempt(_leave);
}

}  // namespace Engine::Gl
