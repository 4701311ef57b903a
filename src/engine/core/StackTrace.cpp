/*
 * Records the addresses of the current calls and turns them into text only on request. Here
 * captures the frames into a shared, constant object, so copies of a trace are cheap, and Describe
 * looks up each address through one resolver.
 */
#include "engine/core/StackTrace.h"

// Has to come before backward.hpp, which then reads debugging data through libdw.
#define BACKWARD_HAS_DW 1
#include <fmt/format.h>
#include <backward.hpp>

#include <mutex>

namespace Engine {

struct StackTrace::Frames {
    backward::StackTrace calls;
};

StackTrace StackTrace::Here() {
    constexpr std::size_t Deepest = 48;
    auto frames = std::make_shared<Frames>();
    frames->calls.load_here(Deepest);
    // This function, and the unwinder's own.
    frames->calls.skip_n_firsts(2);
    StackTrace trace;
    // A capture without calls leaves the pointer null, which is what Empty and Describe test.
    if (frames->calls.size() > 0) trace.frames = std::move(frames);
    return trace;
}

std::string StackTrace::Describe() const {
    if (!frames) return {};
    // The resolver keeps what it has read of the program; one serves every trace, one at a time.
    static std::mutex mutex;
    static backward::TraceResolver resolver;
    const std::lock_guard lock{mutex};
    resolver.load_stacktrace(frames->calls);

    std::string lines;
    for (std::size_t index = 0; index < frames->calls.size(); ++index) {
        const backward::ResolvedTrace call = resolver.resolve(frames->calls[index]);
        // Falls back from the symbol's name to the debugging data's, and then to the bare address.
        const std::string& function = call.object_function.empty() ? call.source.function : call.object_function;
        lines += fmt::format("#{} {}", index, function.empty() ? fmt::format("{}", call.addr) : function);
        if (!call.source.filename.empty()) {
            lines += fmt::format(" at {}:{}", call.source.filename, call.source.line);
        } else if (!call.object_filename.empty()) {
            lines += fmt::format(" in {}", call.object_filename);
        }
        lines += '\n';
    }
    return lines;
}

}  // namespace Engine
