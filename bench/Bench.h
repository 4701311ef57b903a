#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bench {

/// A benchmark adds itself with `const Bench::Register name{"name", Run};` in its own file.
struct Register {
    Register(std::string name, std::function<void()> run);
};

/// Prints a "name value unit" line.
void Report(std::string_view name, double value, std::string_view unit);

/// The sample below which `share` (0..1) of them lie.
double Percentile(std::vector<double> samples, double share);
double ResidentMegabytes();

template <class Action>
double Milliseconds(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// The median time of that many runs.
double MedianMilliseconds(const std::function<void()>& action, int runs = 100);

}  // namespace Bench
