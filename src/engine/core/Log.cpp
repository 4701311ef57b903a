/*
 * Keeps one logger, a bounded list of recent entries and a list of faults behind a single mutex.
 * `Write` escapes a message, sends it to the sinks and stores it with its call stack. `Fault`
 * first looks for a catcher on its own thread, and logs and records the exception only when there
 * is none. The mutex is not recursive, so `Write` must not be called while it is held.
 */
#include "engine/core/Log.h"

#include "engine/core/ShownText.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <sys/stat.h>

#include <cstdio>
#include <deque>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

constexpr std::size_t MostKept = 1000;
constexpr std::size_t MostFileBytes = 2 << 20;

// The sinks are the single-threaded kind because `mutex` already serialises their use. The
// standard error sink must stay first: `SetConsoleLevel` and `SetFile` rely on its position.
struct State {
    std::mutex mutex;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::deque<Entry> captured;
    std::vector<std::string> faults;
};

State& TheState() {
    static State state;
    return state;
}

// The innermost catcher of this thread. Catchers nest through `outer`, so they must be destroyed
// in the reverse order of their construction.
thread_local FaultCatcher* catcher = nullptr;

spdlog::level::level_enum Translate(Level level) {
    return level == Level::Info      ? spdlog::level::info
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string text) {
    StackTrace stack = StackTrace::Here();
    // Much of what is logged was written by someone else, who must not be able to forge a line or hide what it sent.
    text = ShownText::Escaped(text);
    State& state = TheState();
    const std::lock_guard lock{state.mutex};
    state.logger.log(Translate(level), spdlog::string_view_t{text});
    state.logger.flush();
    if (state.captured.size() == MostKept) state.captured.pop_front();
    state.captured.push_back({level, std::move(text), std::move(stack)});
}

void Fault(std::string_view where, const std::exception& exception) {
    std::string text = fmt::format("Exception in {}: {}", where, exception.what());
    if (catcher) return catcher->caught.push_back(std::move(text));
    // `Write` locks the mutex itself, so the lock here is taken only after it returns.
    Write(Level::Error, text);
    State& state = TheState();
    const std::lock_guard lock{state.mutex};
    // When full, this list keeps the oldest faults, whereas `captured` drops its oldest entries.
    if (state.faults.size() < MostKept) state.faults.push_back(std::move(text));
}

FaultCatcher::FaultCatcher() : outer(std::exchange(catcher, this)) {}

FaultCatcher::~FaultCatcher() {
    catcher = outer;
}

std::vector<std::string> TakeFaults() {
    const std::lock_guard lock{TheState().mutex};
    return std::exchange(TheState().faults, {});
}

std::vector<Entry> Captured() {
    const std::lock_guard lock{TheState().mutex};
    return {TheState().captured.begin(), TheState().captured.end()};
}

void ClearCaptured() {
    const std::lock_guard lock{TheState().mutex};
    TheState().captured.clear();
}

void SetConsoleLevel(Level level) {
    const std::lock_guard lock{TheState().mutex};
    TheState().logger.sinks().front()->set_level(Translate(level));
}

void SetFile(const std::filesystem::path& file) {
    try {
        const std::lock_guard lock{TheState().mutex};
        auto& sinks = TheState().logger.sinks();
        // Drops an earlier file sink before the path is looked at, which is how an empty path ends
        // file logging.
        sinks.resize(1);
        if (file.empty()) return;
        spdlog::file_event_handlers privately;
        // The log may show names, addresses and what a player did; a rotation opens a new file each time.
        privately.after_open = [](const spdlog::filename_t&, std::FILE* stream) {
            fchmod(fileno(stream), S_IRUSR | S_IWUSR);
        };
        sinks.push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MostFileBytes, 1, false, privately));
    } catch (const spdlog::spdlog_ex& failure) {
        // Leaving the try block released the lock, so logging here cannot deadlock.
        Warning("The log cannot be written: {}", failure.what());
    }
}

}  // namespace Engine::Log
