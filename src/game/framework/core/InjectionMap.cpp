/*
 * Fills the table that leads from a type key to the object on offer, and words the errors for a
 * key taken twice and for a field read while unfilled.
 */
#include "game/framework/core/InjectionMap.h"

#include <fmt/core.h>

#include "engine/core/TypeName.h"

namespace QuorvalDI {

std::string_view InjectionKeyName(const std::type_info& key) {
    const std::string_view pointer = TypeName(key);
    // Keys are pointer types, so `IFoo*` is cut to `IFoo`.
    return pointer.substr(0, pointer.find('*'));
}

InjectionException InjectionException::Unresolved(const std::type_info& key) {
    return InjectionException(fmt::format("Could not resolve value for type: {}", InjectionKeyName(key)));
}

void InjectionPoint::ThrowUnresolved() const {
    throw InjectionException::Unresolved(_key);
}

void InjectionAliasesParser::appendInjectionMap(std::span<const InjectionBinding> objects, InjectionMap& map,
                                                bool useObjectsTypeAsDefault) {
    for (const InjectionBinding& binding : objects) {
        if (!binding.aliased && !useObjectsTypeAsDefault) continue;
        // `emplace` leaves an existing entry alone, so on a clash `entry` is the earlier binding,
        // and those entered before it stay in the map.
        const auto [entry, added] = map.emplace(*binding.key, binding);
        if (added) continue;
        throw InjectionException(fmt::format("Alias type '{0}' is duplicated in classes '{1}' and '{2}'",
                                             InjectionKeyName(*binding.key), TypeName(*entry->second.objectClass),
                                             TypeName(*binding.objectClass)));
    }
}

}  // namespace QuorvalDI
