/*
 * Demangles each type's name once and caches the shortened form in a map whose elements never
 * move, so returned views stay valid.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

std::string_view TypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, added] = names.try_emplace(type);
    if (added) {
        const std::unique_ptr<char, decltype(&std::free)> full{
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
        const std::string_view name = full ? full.get() : type.name();
        // Searching back from the first '<' leaves template arguments alone:
        // "Engine::Box<Engine::Item>" becomes "Box<Engine::Item>".
        const auto scope = name.rfind("::", name.find('<'));
        entry->second = scope == std::string_view::npos ? name : name.substr(scope + 2);
    }
    return entry->second;
}

}  // namespace Engine
