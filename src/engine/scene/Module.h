#pragma once

#include <memory>

#include "engine/scene/Owner.h"

namespace Engine {

/// A system that there is one of while the engine runs, such as physics or the canvas. It is made by the first
/// `Use<T>()` and destroyed after the scene, last made first. The hooks are listed in the order of a frame.
class Module : public Owner {
public:
    /// Input and network.
    virtual void BeginFrame() {}
    /// After the behaviours' OnPhysicsStep; none or several times a frame.
    virtual void PhysicsStep() {}
    virtual void BeforeUpdate() {}
    /// After updates, routines and tweens; before late updates.
    virtual void AfterUpdate() {}
    /// After late updates and destruction: the frame is as it will be seen and heard.
    virtual void EndFrame() {}
    /// Only in frames that are drawn.
    virtual void Draw() {}

    /// Lower goes first, in every hook.
    virtual int Order() const { return 0; }
};

namespace Detail {
void AdoptModule(std::unique_ptr<Module> module);
template <class T>
inline Ref<T> moduleOfType;
}  // namespace Detail

/// The module, or null when nothing has used it yet.
template <class T>
T* FindModule() {
    return Detail::moduleOfType<T>.Get();
}

template <class T>
T& Use() {
    if (!FindModule<T>()) {
        auto module = std::make_unique<T>();
        Detail::moduleOfType<T> = module.get();
        Detail::AdoptModule(std::move(module));
    }
    return *FindModule<T>();
}

}  // namespace Engine
