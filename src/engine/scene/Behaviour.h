#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/scene/Owner.h"

namespace Engine {

class Behaviour;
class Fields;
class Object;
class Template;

/// How to make one class of behaviour, and which of the per-frame hooks it overrides.
struct BehaviourType {
    std::unique_ptr<Behaviour> (*make)();
    bool steps;
    bool updates;
    bool lateUpdates;
};

/// A piece of logic on an Object. Content can name it once its source file says `const Registered<Mine> registered;`
/// (Fields.h). An exception from a hook is logged, and the loop goes on with the next behaviour.
class Behaviour : public Owner {
public:
    /// Lists the values that content sets; they are all in place, on the whole template, before any OnCreate.
    virtual void Describe(Fields&) {}

    /// Once, as soon as the object is active: inside its instantiation or first activation, even when disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first physics step or update.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Everything being destroyed along with it is still there.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// From Object::Send, which is also how a clip's events arrive.
    virtual void OnMessage(std::string_view /*name*/) {}
    /// The object was moved under another parent, or instantiated under one. Comes even before OnCreate.
    virtual void OnParentChanged() {}
    /// A clip wrote to one of the described fields.
    virtual void OnFieldsChanged() {}

    /// Lower goes first, in creation and in each per-frame hook; equals go in the order of the tree.
    virtual int Order() const { return 0; }

    /// The object that this is on.
    Object& Self() const { return *object; }
    bool IsEnabled() const { return enabled; }
    /// Disabling stops the per-frame hooks but not the routines; deactivating the object stops both.
    void SetEnabled(bool value);
    /// Enabled, and on an object that is active in the tree.
    bool IsRunning() const { return running; }
    /// Takes this behaviour off its object at the end of the frame.
    void Remove();

private:
    friend class Object;
    friend class World;
    friend class Instantiator;

    /// Calls whichever hooks bring it in line with its own flag and its object's. Safe to re-enter.
    void Synchronise();
    void Finish();
    void Call(void (Behaviour::*hook)());

    Object* object = nullptr;
    const BehaviourType* type = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool enlisted = false;
    bool finished = false;
};

namespace Detail {
using Hook = void (Behaviour::*)();
}

/// `&T::OnUpdate` is Behaviour's own exactly when nothing overrides it; a private override cannot be named at all.
template <class T>
inline constexpr BehaviourType BehaviourTypeOf{[]() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); },
                                               !requires {{&T::OnPhysicsStep} -> std::same_as<Detail::Hook>;
}  // namespace Engine
, !requires {
    { &T::OnUpdate } -> std::same_as<Detail::Hook>;
}
, !requires {
    { &T::OnLateUpdate } -> std::same_as<Detail::Hook>;
}
,
}
;

}  // namespace Engine
