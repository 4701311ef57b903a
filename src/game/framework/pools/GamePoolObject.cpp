/*
 * Makes the instances of one template and moves each through Free, Busy and Returning. Take hands
 * out a Free instance or creates one, Return accepts only a Busy one, and a routine frees it a
 * frame later. Fill has to come first, since it sets the template that CreateInstance uses.
 */
#include "game/framework/pools/GamePoolObject.h"

#include "game/framework/pools/IPoolListener.h"

namespace QuorvalDI {

using State = GamePoolTracker::State;

void GamePoolObject::Fill(Asset<Template> prefab, int count, GamePoolSettings settings) {
    _prefab = std::move(prefab);
    _settings = settings;
    for (int i = 0; i < count; ++i) CreateInstance();
}

GamePoolTracker& GamePoolObject::CreateInstance() {
    Object& instance = Instantiate(_prefab, {.parent = &Self(), .position = Vec3{0}, .rotation = Quat{}});
    auto& tracker = instance.Add<GamePoolTracker>();
    tracker.owner = this;
    _trackers.emplace_back(tracker);
    instance.SetActive(false);
    return tracker;
}

Object& GamePoolObject::Take() {
    // An instance that was attached to something dies with it.
    std::erase_if(_trackers, [](const auto& tracker) { return !tracker || tracker->Self().IsBeingDestroyed(); });

    const std::size_t count = _trackers.size();
    std::size_t index = count;
    // With four trackers and _nextIndex at 3, the order tried is 3, 0, 1, 2. With none the body
    // does not run, so the modulo never divides by zero.
    for (std::size_t visited = 0; visited < count && index == count; ++visited) {
        const std::size_t candidate = (_nextIndex + visited) % count;
        if (_trackers[candidate]->state == State::Free) index = candidate;
    }
    GamePoolTracker& tracker = index < count ? *_trackers[index] : CreateInstance();
    // For a new instance index is the old count, which is its place in the list. The result may
    // equal the size, and the modulo wraps it.
    _nextIndex = index + 1;
    tracker.state = State::Busy;
    return tracker.Self();
}

bool GamePoolObject::Return(GamePoolTracker& tracker) {
    // A second return in the same frame stops here, so the listeners are not told twice and only
    // one routine is started.
    if (tracker.state != State::Busy) return false;
    tracker.state = State::Returning;

    Object& instance = tracker.Self();
    instance.SetParent(&Self(), false);
    instance.SetLocalPosition(Vec3{0});
    ForEachListener(instance, [](IPoolListener& listener) { listener.OnPoolDeactivate(); });
    Run(FreeNextFrame(tracker));
    return true;
}

Routine GamePoolObject::FreeNextFrame(Ref<GamePoolTracker> tracker) {
    co_await NextFrame();
    // The instance may have been destroyed during the wait, for example by Clear.
    if (!tracker) co_return;
    tracker->state = State::Free;
    tracker->Self().SetActive(false);
    // Busy instances count too: with averageCount 10 and 11 trackers, this one goes.
    if (_settings.isUseAverageCount && std::ssize(_trackers) > _settings.averageCount) {
        std::erase(_trackers, tracker);
        tracker->Self().Destroy();
    }
}

void GamePoolObject::Clear() {
    for (const Ref<GamePoolTracker>& tracker : std::exchange(_trackers, {})) {
        if (!tracker) continue;
        // Lets the listeners of an instance in use hear OnPoolDeactivate before it is destroyed.
        Return(*tracker);
        tracker->Self().Destroy();
    }
}

}  // namespace QuorvalDI
