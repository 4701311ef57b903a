#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace Detail {
/// The current generation of each slot. Slot 0 is never given out, so a default Lifetime has already ended.
inline std::vector<std::uint32_t> generations{1};
[[noreturn]] void ThrowEmptyRef(const std::type_info& ref);
}  // namespace Detail

/// Tells whether something still exists, without touching it.
struct Lifetime {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool Alive() const { return Detail::generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;
};

/// Base of everything that a Ref can point to. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    Lifetime GetLifetime() const { return lifetime; }

protected:
    /// Empties every Ref to this, ahead of its destructor.
    void Expire();

private:
    Lifetime lifetime;
};

/// A handle that turns empty when its target is destroyed. Whatever is kept past the current call is a Ref;
/// using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), lifetime(other.GetLifetime()) {}

    /// Null when empty.
    T* Get() const { return lifetime.Alive() ? target : nullptr; }
    T& operator*() const {
        if (!lifetime.Alive()) Detail::ThrowEmptyRef(typeid(Ref));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return lifetime.Alive(); }
    Lifetime GetLifetime() const { return lifetime; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !lifetime.Alive(); }

private:
    /// T may be an interface that the tracked class implements.
    static Lifetime LifetimeOf(const T& target) { return dynamic_cast<const Tracked&>(target).GetLifetime(); }

    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace Engine
