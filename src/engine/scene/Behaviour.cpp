/*
 * Keeps the lifecycle hooks in step with a behaviour's flags and its object: SetEnabled and Finish
 * change a flag, then Synchronise calls the hooks that follow from it, through Call, which logs
 * their exceptions.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

void Behaviour::SetEnabled(bool value) {
    enabled = value;
    if (created) Synchronise();
}

void Behaviour::Remove() {
    Use<World>().RemoveLater(*this);
}

void Behaviour::Synchronise() {
    if (!created && !finished && object->IsActiveInTree()) {
        created = true;
        Call(&Behaviour::OnCreate);
    }
    const bool shouldRun = enabled && !finished && object->IsActiveInTree();
    if (shouldRun == running) return;
    // Set before the hook is called, so a hook that calls SetEnabled comes back in here with the
    // new state and is not called twice for one change.
    running = shouldRun;
    if (running && !std::exchange(enlisted, true)) Use<World>().Enlist(*this);
    Call(running ? &Behaviour::OnEnable : &Behaviour::OnDisable);
}

void Behaviour::Finish() {
    if (std::exchange(finished, true)) return;
    Synchronise();
    if (created) Call(&Behaviour::OnDestroy);
    StopRoutines();
}

void Behaviour::Call(void (Behaviour::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        Log::Fault(fmt::format("{} on {}", TypeName(typeid(*this)), object->Path()), failure);
    }
}

}  // namespace Engine
