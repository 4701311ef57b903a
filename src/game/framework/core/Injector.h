#pragma once

#include <functional>

#include "game/framework/core/Inject.h"

namespace QuorvalDI {

/// Gives the object for an `InjectionKey`, or null.
using MappingResolverDelegate = std::function<void*(const std::type_info& key)>;

/// Fills `Inject` fields from a resolver.
class Injector {
public:
    explicit Injector(MappingResolverDelegate resolver) : _resolver(std::move(resolver)) {}

    /// Fills the fields in declaration order. The first that cannot be resolved ends the work, without an error:
    /// it and the fields after it are left as they were.
    void injectFields(Injectable& instance) const;

private:
    MappingResolverDelegate _resolver;
};

}  // namespace QuorvalDI
