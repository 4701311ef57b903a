/*
 * Keeps named pools under one scene object and sends each request to the pool of that name. A pool
 * is a child object of the holder with one GamePoolObject per registered template, and that
 * component makes and hands out the instances. A caller creates the pool, registers templates,
 * takes an instance, activates it and later returns it. The lookups share GamePoolHolder::Instance
 * and find no pool while it is null. Activating and returning work from the object alone and need
 * no pool name.
 */
#include "game/framework/pools/GamePoolManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/Animator.h"
#include "game/framework/pools/GamePoolObject.h"
#include "game/framework/pools/IPoolListener.h"

namespace QuorvalDI {
namespace {

struct GamePool {
    /// 0 for a template that is not registered.
    int IdOf(const Asset<Template>& prefab) const {
        // Entries are only ever appended, so an id stays the same for as long as the pool exists.
        // The third template registered has id 3.
        const auto found = std::ranges::find(objects, prefab, [](const auto& object) { return object->Prefab(); });
        return found == objects.end() ? 0 : static_cast<int>(found - objects.begin()) + 1;
    }
    // The 0 that IdOf gives for an unknown template is out of range here, so it can be passed on
    // without a check of its own.
    bool Contains(int objectId) const { return objectId >= 1 && objectId <= std::ssize(objects); }

    Ref<Object> holder;
    /// An id is the index here plus one.
    std::vector<Ref<GamePoolObject>> objects;
};

/// An ordinary object of the scene, so that the pools end with it.
class GamePoolHolder : public Behaviour {
public:
    static inline Ref<GamePoolHolder> Instance;

    // The transparent comparison lets a string_view be looked up without building a string. Map
    // nodes do not move, so a GamePool pointer survives the adding of other pools.
    std::map<std::string, GamePool, std::less<>> pools;

private:
    void OnDestroy() override {
        // ClearAll empties Instance before it destroys the holder, so this starts the teardown
        // only when the holder is destroyed from elsewhere.
        if (Instance == this) GamePoolManager::ClearAll();
    }
};

GamePool* FindPool(std::string_view name) {
    if (!GamePoolHolder::Instance) return nullptr;
    auto& pools = GamePoolHolder::Instance->pools;
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : &found->second;
}

void Destroy(const GamePool& pool) {
    // Instances in use may hang elsewhere in the scene and would outlive the pool's object, so
    // they are cleared first.
    for (const Ref<GamePoolObject>& object : pool.objects) object->Clear();
    pool.holder->Destroy();
}

}  // namespace

void GamePoolManager::CreatePool(std::string_view name) {
    Ref<GamePoolHolder>& holder = GamePoolHolder::Instance;
    // The holder is made on first use, and again after ClearAll has emptied Instance.
    if (!holder) holder = Object::Create("GamePoolHolder").Add<GamePoolHolder>();
    if (!FindPool(name)) holder->pools.emplace(name, GamePool{Object::Create(std::string(name), &holder->Self())});
}

int GamePoolManager::AddGameObjectToPool(std::string_view poolName, const Asset<Template>& prefab, int count,
                                         GamePoolSettings settings) {
    GamePool* pool = FindPool(poolName);
    if (!pool || !prefab) return -1;
    // A new entry goes to the end, so with two templates registered the lookup below gives 3. For
    // a known template, count and settings are ignored.
    if (pool->IdOf(prefab) == 0)
        pool->objects.emplace_back(pool->holder->Add<GamePoolObject>())->Fill(prefab, count, settings);
    return pool->IdOf(prefab);
}

bool GamePoolManager::ContainsGameObjectInPool(std::string_view poolName, const Asset<Template>& prefab) {
    const GamePool* pool = FindPool(poolName);
    return pool && pool->IdOf(prefab) != 0;
}

bool GamePoolManager::ContainsGameObjectInPool(std::string_view poolName, int objectId) {
    const GamePool* pool = FindPool(poolName);
    return pool && pool->Contains(objectId);
}

Object* GamePoolManager::GetGameObjectFromPool(std::string_view poolName, const Asset<Template>& prefab) {
    const GamePool* pool = FindPool(poolName);
    if (!pool || !prefab) return nullptr;
    // An unregistered template has id 0, which the other overload answers with null, and that is
    // logged. A missing pool has already returned without a log line.
    Object* instance = GetGameObjectFromPool(poolName, pool->IdOf(prefab));
    if (!instance) Log::Error("Object {} not found in pool {}", prefab->Root().name, poolName);
    return instance;
}

Object* GamePoolManager::GetGameObjectFromPool(std::string_view poolName, int objectId) {
    const GamePool* pool = FindPool(poolName);
    return pool && pool->Contains(objectId) ? &pool->objects[objectId - 1]->Take() : nullptr;
}

void GamePoolManager::ActivateGameObject(Object* object, const Payload& value) {
    if (!object) return;
    object->SetActive(true);
    // Listeners are told once the object is active. A GamePoolTimer on it starts its countdown
    // here.
    ForEachListener(*object, [&value](IPoolListener& listener) { listener.OnPoolActivate(value); });
}

void GamePoolManager::ActivateGameObjectWithParticles(Object* object, const Payload& value, bool forceLoop) {
    if (!object) return;
    ActivateGameObject(object, value);
    for (ParticleSystem* particles : object->GetAllBelow<ParticleSystem>()) {
        // This can only switch looping on. With forceLoop false, a system that StopLoopParticles
        // has changed stays without a loop.
        particles->loop |= forceLoop;
        particles->Stop();
        particles->Play();
    }
    for (Animator* animator : object->GetAllBelow<Animator>()) {
        if (animator->Has("Play")) animator->Play("Play");
    }
    for (Trail* trail : object->GetAllBelow<Trail>()) {
        // A negative time is the mark left by StopTrailPath: -0.5 becomes 0.5 again. Other trails
        // are left as they are.
        if (trail->time >= 0) continue;
        trail->SetEnabled(true);
        trail->time = -trail->time;
        trail->Clear();
    }
}

void GamePoolManager::StopLoopParticles(Object* object) {
    if (!object) return;
    for (ParticleSystem* particles : object->GetAllBelow<ParticleSystem>()) {
        particles->loop = false;
        particles->Stop();
    }
}

void GamePoolManager::StopTrailPath(Object* object) {
    if (!object) return;
    for (Trail* trail : object->GetAllBelow<Trail>()) {
        // Without this check a second call would turn -0.5 back into 0.5, and the hidden trail
        // would lose its mark.
        if (trail->time <= 0) continue;
        // The sign marks a trail that was hidden here and is to be shown again.
        trail->time = -trail->time;
        trail->Clear();
        trail->SetEnabled(false);
    }
}

bool GamePoolManager::ReturnGameObjectToPool(Object* object, bool destroyNonPoolObject) {
    if (!object) return false;
    // Once there is a tracker, destroyNonPoolObject has no say: a pooled object that is not in use
    // gives false and is not destroyed.
    if (auto* tracker = object->Get<GamePoolTracker>()) return tracker->owner && tracker->owner->Return(*tracker);
    if (destroyNonPoolObject) object->Destroy();
    return destroyNonPoolObject;
}

void GamePoolManager::ClearPool(std::string_view name) {
    // The pool leaves the map before its objects are destroyed, so code that runs during the
    // teardown no longer finds it by name.
    if (FindPool(name)) Destroy(GamePoolHolder::Instance->pools.extract(std::string(name)).mapped());
}

void GamePoolManager::ClearAll() {
    // Emptying Instance first keeps the holder's OnDestroy from coming back in here. The local Ref
    // still reaches the pools.
    const Ref<GamePoolHolder> holder = std::exchange(GamePoolHolder::Instance, nullptr);
    if (!holder) return;
    for (const auto& [name, pool] : holder->pools) Destroy(pool);
    holder->Self().Destroy();
}

}  // namespace QuorvalDI
