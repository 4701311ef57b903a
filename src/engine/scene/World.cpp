/*
 * Starts behaviours, calls their per-frame hooks in order and frees what has been destroyed. A new
 * behaviour waits in the unstarted list until the next CallEach, which sorts it into the lists its
 * type asks for and calls OnStart. Destruction is only noted at first; Sweep later runs the final
 * hooks and then frees.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

void InsertInOrder(std::vector<Ref<Behaviour>>& list, Behaviour& behaviour) {
    // Searching from the back puts equals in order of arrival: a 3 added to 1, 3, 5 lands just
    // before the 5. Empty references are stepped over, having no order to compare.
    auto place = list.end();
    while (place != list.begin() && (!place[-1] || place[-1]->Order() > behaviour.Order())) --place;
    list.insert(place, behaviour);
}

}  // namespace

World::World() {
    top.activeInTree = true;
}

void World::StartBehaviours() {
    // By index: what an OnStart instantiates is started in the same pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Behaviour* behaviour = unstarted[i].Get();
        if (!behaviour) continue;
        behaviour->enlisted = behaviour->running;  // One that was disabled meanwhile enlists again when enabled.
        if (!behaviour->running) continue;
        if (behaviour->type->steps) InsertInOrder(stepping, *behaviour);
        if (behaviour->type->updates) InsertInOrder(updating, *behaviour);
        if (behaviour->type->lateUpdates) InsertInOrder(lateUpdating, *behaviour);
        behaviour->Call(&Behaviour::OnStart);
    }
    unstarted.clear();
}

void World::CallEach(List& list, Detail::Hook hook) {
    StartBehaviours();
    // Starting and erasing both come before the loop, since either would upset the iteration.
    // Behaviours created by the hooks wait in unstarted until the next call.
    std::erase(list, nullptr);
    for (const Ref<Behaviour>& behaviour : list) {
        if (behaviour->running) behaviour->Call(hook);
    }
}

void World::Broadcast(const std::function<void(Behaviour&)>& call) {
    for (Behaviour* behaviour : top.BehavioursBelow(false)) {
        if (behaviour->created) Log::Guarded(TypeName(typeid(*behaviour)), [&] { call(*behaviour); });
    }
}

void World::Sweep() {
    while (!doomed.empty() || !removed.empty()) {
        // Every hook runs before anything is freed, so that hooks may use each other's objects.
        const auto objects = std::exchange(doomed, {});
        // Repeated until a pass finds nothing to finish, because a hook may add behaviours below a
        // doomed object.
        for (bool more = true; more;) {
            more = false;
            for (const Ref<Object>& object : objects) more |= object && FinishBehaviours(*object);
        }
        for (const Ref<Object>& object : objects) {
            // An object below another doomed one may already have gone with it, leaving its
            // reference empty.
            if (object) Free(*object);
        }
        for (const Ref<Behaviour>& ref : std::exchange(removed, {})) {
            Behaviour* behaviour = ref.Get();
            if (!behaviour) continue;
            behaviour->Finish();
            behaviour->Expire();
            auto& siblings = behaviour->Self().behaviours;
            const auto place = std::ranges::find(siblings, behaviour, &std::unique_ptr<Behaviour>::get);
            // Held until the end of the block, so the destructor runs when the list of siblings is
            // whole again.
            const auto freed = std::move(*place);
            siblings.erase(place);
        }
    }
}

bool World::FinishBehaviours(Object& object) {
    bool any = false;
    for (Behaviour* behaviour : object.BehavioursBelow(true)) {
        // An earlier hook may have moved it to safety.
        if (behaviour->finished || !behaviour->Self().IsWithin(object)) continue;
        behaviour->Finish();
        any = true;
    }
    return any;
}

void World::Free(Object& object) {
    const auto expire = [](Object& each) {
        for (const auto& behaviour : each.behaviours) {
            behaviour->StopRoutines();
            behaviour->Expire();
        }
        each.Expire();
    };
    // The whole tree expires before any of it is freed, so no destructor finds a live reference to
    // a neighbour that is about to go.
    object.ForEach(expire, true);
    object.Detach();
}

void World::Clear(bool alsoKept) {
    // Hooks run by Sweep may create new roots, so the round is repeated until it dooms nothing
    // more.
    do {
        Sweep();
        for (Object* root : top.Children()) {
            if (alsoKept || !root->kept) root->Destroy();
        }
        if (alsoKept) shelf.DestroyChildren();
    } while (!doomed.empty());
}

void World::Publish(Object& scene) {
    std::vector<Behaviour*> affected;
    for (Object* root : scene.Children()) top.Adopt(root->Detach()).SpreadActivity(affected);
    // Sorted across all roots before any is woken, so a low order comes first whichever root it is
    // under; equals keep their tree order.
    std::ranges::stable_sort(affected, {}, &Behaviour::Order);
    for (Behaviour* behaviour : affected) behaviour->Synchronise();
    scene.Destroy();
}

}  // namespace Engine
