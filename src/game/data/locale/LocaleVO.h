#pragma once

#include <string>

namespace Quorval {

/// One entry of a text table.
struct LocaleVO {
    std::string LocaleId;
    std::string Text;
};

}  // namespace Quorval
