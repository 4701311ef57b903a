#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/StackTrace.h"

/// The process-wide log. Safe to use from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Entry {
    Level level;
    std::string text;
    /// Where it was written from.
    StackTrace stack;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, const Args&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs an exception that the program goes on after. Unlike an error it is always a bug: any test fails on it.
void Fault(std::string_view where, const std::exception& exception);
/// The faults logged since the last call.
std::vector<std::string> TakeFaults();

/// While one lives, the faults of its thread are kept by it instead of being logged. For work done at a peer's
/// word, which is refused whole when it fails.
class FaultCatcher {
public:
    FaultCatcher();
    ~FaultCatcher();
    FaultCatcher(const FaultCatcher&) = delete;
    FaultCatcher& operator=(const FaultCatcher&) = delete;

    const std::vector<std::string>& Caught() const { return caught; }

private:
    friend void Fault(std::string_view where, const std::exception& exception);

    std::vector<std::string> caught;
    FaultCatcher* outer;
};

/// Runs `action`; an exception from it is logged as a fault and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Fault(where, exception);
    }
}

/// The most recent entries, oldest first.
std::vector<Entry> Captured();
void ClearCaptured();

/// Entries below `level` no longer go to standard error.
void SetConsoleLevel(Level level);
/// Also writes to `file`, which is rotated so that it stays small. An empty path stops that.
void SetFile(const std::filesystem::path& file);

}  // namespace Engine::Log
