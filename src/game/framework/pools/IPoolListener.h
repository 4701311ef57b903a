#pragma once

#include "engine/scene/Object.h"
#include "game/framework/notifications/Payload.h"

namespace QuorvalDI {

/// For a behaviour on the root of a pooled object, which is created once and used many times.
class IPoolListener {
public:
    virtual void OnPoolActivate(const Payload& /*value*/) {}
    virtual void OnPoolDeactivate() {}

protected:
    ~IPoolListener() = default;
};

/// A listener may add behaviours to its object meanwhile.
void ForEachListener(const Object& object, const auto& tell) {
    for (std::size_t i = 0; i < object.Behaviours().size(); ++i) {
        if (auto* listener = dynamic_cast<IPoolListener*>(object.Behaviours()[i].get())) tell(*listener);
    }
}

}  // namespace QuorvalDI
