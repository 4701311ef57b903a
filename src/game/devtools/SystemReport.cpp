/*
 * Collects a snapshot of system, display and game figures as ready-made text, in the order it is
 * to be shown; a caller that wants fresh figures calls again.
 */
#include "game/devtools/SystemReport.h"

#include <fmt/format.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include "engine/core/Clock.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"
#include "game/framework/utility/StringUtil.h"

namespace Quorval {

std::vector<SystemReportSection> SystemReport() {
    // Zeroed first, so a failed call leaves empty text, and zeros for the memory, instead of stray
    // bytes.
    utsname system{};
    uname(&system);
    // The word `struct` is needed because a function of the same name hides the type.
    struct sysinfo memory {};
    sysinfo(&memory);
    const glm::ivec2 window = Use<Window>().Size();
    const Graphics& graphics = Use<Graphics>();
    const std::string& server = Runtime::Options().server;

    // The kernel counts memory in blocks of `mem_unit` bytes: 2,000,000 blocks of 4096 make
    // 8,192,000,000 bytes.
    return {
        {"System",
         {{"Kernel", fmt::format("{} {} ({})", system.sysname, system.release, system.machine)},
          {"Processors", std::to_string(get_nprocs())},
          {"Memory", StringUtil::BytesToShortString(static_cast<std::int64_t>(memory.totalram * memory.mem_unit))}}},
        {"Display",
         {{"Window", fmt::format("{} x {}", window.x, window.y)},
          {"Quality", std::to_string(graphics.GetQuality())},
          {"Target frame rate", std::to_string(Runtime::TargetFrameRate())},
          {"Triangles", std::to_string(graphics.LastFrame().triangles)},
          {"Draw calls", std::to_string(graphics.LastFrame().drawCalls)}}},
        {"Game",
         {{"Running for", fmt::format("{:.0f} s", Clock::RealTime())},
          {"Time scale", fmt::to_string(Clock::TimeScale())},
          {"Server", server.empty() ? "none" : server}}},
    };
}

}  // namespace Quorval
