#pragma once

#include <string_view>

namespace Engine {

/// The program's version, such as "1.0.0".
std::string_view Version();

}  // namespace Engine
