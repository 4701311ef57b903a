#pragma once

#include <span>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "game/framework/core/Inject.h"

namespace QuorvalDI {

/// A fault in the wiring of the application.
class InjectionException : public std::logic_error {
public:
    using std::logic_error::logic_error;

    static InjectionException Unresolved(const std::type_info& key);
};

/// One object on offer for injection.
struct InjectionBinding {
    const std::type_info* key = nullptr;
    const std::type_info* objectClass = nullptr;
    void* object = nullptr;
    bool aliased = false;

    /// Offers the object under its class's `using InjectionAlias = IFoo;`, or under the class itself without one.
    template <class T>
    static InjectionBinding Of(T& object) {
        if constexpr (requires { typename T::InjectionAlias; }) {
            using Alias = typename T::InjectionAlias;
            static_assert(std::is_convertible_v<T*, Alias*>, "Alias type is not assignable from this class");
            return {&InjectionKey<Alias>(), &typeid(T), static_cast<Alias*>(&object), true};
        } else {
            // Assets are loaded as const and injected as plain `Inject<FooSettings>`; nobody writes to them.
            using Plain = std::remove_const_t<T>;
            return {&InjectionKey<Plain>(), &typeid(T), const_cast<Plain*>(&object), false};
        }
    }
};

using InjectionMap = std::unordered_map<std::type_index, InjectionBinding>;

namespace InjectionAliasesParser {

/// Enters the objects in order and throws at the first key that is taken. Objects without an alias are skipped unless
/// `useObjectsTypeAsDefault` is set.
void appendInjectionMap(std::span<const InjectionBinding> objects, InjectionMap& map, bool useObjectsTypeAsDefault);

}  // namespace InjectionAliasesParser

}  // namespace QuorvalDI
