#pragma once

#include <vector>

#include "engine/scene/Module.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Owns every object, calls the behaviours' per-frame hooks and carries out destruction. Games go through Object and
/// Scenes instead.
class World : public Module {
public:
    World();

    /// The unseen parent of the root objects.
    Object& Top() { return top; }
    /// The unseen, inactive parent of objects that are built but not part of the scene.
    Object& Shelf() { return shelf; }

    void Enlist(Behaviour& behaviour) { unstarted.push_back(behaviour); }
    void DestroyLater(Object& object) { doomed.push_back(object); }
    void RemoveLater(Behaviour& behaviour) { removed.push_back(behaviour); }

    void StepBehaviours() { CallEach(stepping, &Behaviour::OnPhysicsStep); }
    void UpdateBehaviours() { CallEach(updating, &Behaviour::OnUpdate); }
    void LateUpdateBehaviours() { CallEach(lateUpdating, &Behaviour::OnLateUpdate); }
    /// Calls every behaviour that has been created and is on an active object.
    void Broadcast(const std::function<void(Behaviour&)>& call);

    /// Frees what is doomed. Only the main loop may, when no game code is on the stack.
    void Sweep();
    /// Destroys the root objects, and whatever their hooks create meanwhile.
    void Clear(bool alsoKept);
    /// Makes the children of a shelved object roots, and activates them together.
    void Publish(Object& scene);

private:
    using List = std::vector<Ref<Behaviour>>;

    void StartBehaviours();
    void CallEach(List& list, Detail::Hook hook);
    static bool FinishBehaviours(Object& object);
    static void Free(Object& object);

    Object top;
    Object shelf;
    List unstarted;
    List stepping;
    List updating;
    List lateUpdating;
    List removed;
    std::vector<Ref<Object>> doomed;
};

}  // namespace Engine
