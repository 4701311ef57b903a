#pragma once

#include <string_view>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces. The text lives as long as the program.
std::string_view TypeName(const std::type_info& type);

}  // namespace Engine
