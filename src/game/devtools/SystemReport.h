#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quorval {

struct SystemReportSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;
};

/// The machine, the display and the running game, for the debug panel and for bug reports.
std::vector<SystemReportSection> SystemReport();

}  // namespace Quorval
