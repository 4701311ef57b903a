#pragma once

#include <vector>

#include "game/framework/pools/GamePoolSettings.h"

namespace QuorvalDI {

class GamePoolObject;

/// Marks an instance as belonging to a pool.
class GamePoolTracker : public Behaviour {
public:
    enum class State { Free, Busy, Returning };

    Ref<GamePoolObject> owner;
    State state = State::Free;
};

/// The instances of one template. It sits on its pool's object, under which the idle instances wait.
class GamePoolObject : public Behaviour {
public:
    void Fill(Asset<Template> prefab, int count, GamePoolSettings settings);
    const Asset<Template>& Prefab() const { return _prefab; }

    Object& Take();
    /// False unless the instance is in use.
    bool Return(GamePoolTracker& tracker);
    /// Destroys every instance, wherever it is.
    void Clear();

private:
    GamePoolTracker& CreateInstance();
    Routine FreeNextFrame(Ref<GamePoolTracker> tracker);

    GamePoolSettings _settings;
    Asset<Template> _prefab;
    std::vector<Ref<GamePoolTracker>> _trackers;
    /// The search for a free instance starts after the last one handed out, which spreads the use over all of them.
    std::size_t _nextIndex = 0;
};

}  // namespace QuorvalDI
