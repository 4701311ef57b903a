#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/framework/Namespaces.h"

namespace QuorvalDI {

class InjectionPoint;

/// The key under which a type is injected. It is taken from the pointer type, so a forward declaration will do.
template <class T>
const std::type_info& InjectionKey() {
    return typeid(T*);
}

/// The name of the type that a key stands for.
std::string_view InjectionKeyName(const std::type_info& key);

/// Base of anything with `Inject` fields. `App::inject` fills them.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

private:
    friend class InjectionPoint;
    friend class Injector;

    /// In declaration order, those of base classes first.
    std::vector<InjectionPoint*> _injectionPoints;
};

/// The untyped half of `Inject`.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

    explicit operator bool() const { return _target != nullptr; }

protected:
    InjectionPoint(Injectable& holder, const std::type_info& key) : _key(key) {
        holder._injectionPoints.push_back(this);
    }
    ~InjectionPoint() = default;

    /// Throws `InjectionException` while the field is unfilled.
    void* Target() const {
        if (!_target) ThrowUnresolved();
        return _target;
    }

private:
    friend class Injector;

    [[noreturn]] void ThrowUnresolved() const;

    const std::type_info& _key;
    void* _target = nullptr;
};

/// A field that the framework points at a service, subsystem or settings object:
/// `Inject<ISoundService> _soundService{this};`
template <class T>
class Inject : public InjectionPoint {
public:
    explicit Inject(Injectable* holder) : InjectionPoint(*holder, InjectionKey<T>()) {}

    T* operator->() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
};

}  // namespace QuorvalDI
