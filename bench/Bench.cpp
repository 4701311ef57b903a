#include "bench/Bench.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace Bench {
namespace {

auto& Benchmarks() {
    static std::map<std::string, std::function<void()>> benchmarks;
    return benchmarks;
}

}  // namespace

Register::Register(std::string name, std::function<void()> run) {
    Benchmarks()[std::move(name)] = std::move(run);
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.7g} {}\n", name, std::round(value * 1000) / 1000, unit);
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double MedianMilliseconds(const std::function<void()>& action, int runs) {
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) samples.push_back(Milliseconds(action));
    return Percentile(std::move(samples), 0.5);
}

double ResidentMegabytes() {
    double total = 0, resident = 0;
    std::ifstream{"/proc/self/statm"} >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace Bench

int main(int argc, char** argv) {
    using namespace Engine;
    Log::SetConsoleLevel(Log::Level::Warning);
    const auto& benchmarks = Bench::Benchmarks();
    if (argc > 2 || (argc == 2 && !benchmarks.contains(argv[1]))) {
        fmt::print(stderr, "Usage: quorval-bench [NAME]\nRuns one benchmark, or all of them:\n");
        for (const auto& [name, run] : benchmarks) fmt::print(stderr, "  {}\n", name);
        return 2;
    }
    for (const auto& [name, run] : benchmarks) {
        if (argc == 1 || name == argv[1]) Log::Guarded(name, run);
    }
    return Log::TakeFaults().empty() ? 0 : 1;
}
