#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace Engine::Gl {

/// The one thread that calls the graphics driver. It is handed whole frames, and draws one while the game prepares the
/// next; it holds at most one, so the game is never more than a frame ahead of what shows.
class DriverThread {
public:
    /// `enter` runs first on the thread, to take the graphics context; `leave` runs last, to let it go.
    DriverThread(std::function<void()> enter, std::function<void()> leave);
    DriverThread(const DriverThread&) = delete;
    DriverThread& operator=(const DriverThread&) = delete;
    /// Once the work handed over is done. A failure of that work is logged.
    ~DriverThread();

    /// Waits until the work handed over before is done, then hands over `work` and returns.
    void Post(std::function<void()> work);
    /// Waits until everything handed over is done. The failure of any of it is thrown here, or from the next `Post`
    /// or `Run`.
    void Wait();

    /// Runs `work` on the thread once everything before it is done, and waits for its result.
    template <class Work>
    std::invoke_result_t<Work&> Run(Work&& work) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            Post([&work] { work(); });
            Wait();
        } else {
            std::optional<Result> result;
            Post([&] { result.emplace(work()); });
            Wait();
            return std::move(*result);
        }
    }

private:
    void Serve();
    void ThrowFailure();

    std::function<void()> _enter, _leave;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::function<void()> _pending;
    bool _busy;
    bool _stopping = false;
    std::exception_ptr _failure;
    std::thread _thread;
};

}  // namespace Engine::Gl
