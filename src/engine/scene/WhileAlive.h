#pragma once

#include <utility>

#include "engine/scene/Ref.h"

namespace Engine {

/// Wraps a callback for something that may outlive its owner: once the owner is destroyed, calling it does nothing.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
    return [lifetime = owner.GetLifetime(), callback = std::move(callback)](const auto&... arguments) {
        if (lifetime.Alive()) callback(arguments...);
    };
}

}  // namespace Engine
