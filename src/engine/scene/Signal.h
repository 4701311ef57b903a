#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace Engine {

using ListenerId = std::uint64_t;

/// An event with listeners. Each listener has an owner and is forgotten when that dies.
/// Emitting works on a snapshot: a listener may connect, disconnect, emit again or destroy the signal. One added
/// meanwhile waits for the next time, one merely disconnected is still called, and one whose owner died is not.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Connect(const Tracked& owner, Listener listener) {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner.Alive(); });
        entries.push_back(std::make_shared<Entry>(Entry{owner.GetLifetime(), ++lastId, std::move(listener)}));
        return lastId;
    }

    template <class T, class Base, class Result>
    ListenerId Connect(T& owner, Result (Base::*method)(Args...)) {
        return Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Disconnect(ListenerId id) {
        std::erase_if(entries, [id](const auto& entry) { return entry->id == id; });
    }
    void Disconnect(const Tracked& owner) {
        std::erase_if(entries, [&owner](const auto& entry) { return entry->owner == owner.GetLifetime(); });
    }
    void Clear() { entries.clear(); }
    bool Empty() const {
        return std::ranges::none_of(entries, [](const auto& entry) { return entry->owner.Alive(); });
    }

    void Emit(Args... args) const {
        for (const auto snapshot = entries; const auto& entry : snapshot) {
            if (entry->owner.Alive()) Log::Guarded("a listener", [&] { entry->listener(args...); });
        }
    }

private:
    struct Entry {
        Lifetime owner;
        ListenerId id;
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> entries;
    ListenerId lastId = 0;
};

}  // namespace Engine
