#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "game/framework/notifications/NotificationType.h"
#include "game/framework/notifications/Payload.h"

namespace QuorvalDI {

/// What the bus calls: a method or a lambda, with the owner that it dies with.
///
/// Its parameters say what it wants. `(int killer, int victim)` takes the payload's values in order, as `Payload::Get`
/// would, and may stop short of the last; `(const Payload&)` and `(NotificationType, const Payload&)` take it whole.
/// Handlers of the same method on the same object are equal; that of a lambda equals only its own copies.
class NotificationHandler {
public:
    template <class Method>
    requires std::is_member_function_pointer_v<Method> NotificationHandler(Tracked& owner, Method method)
        : NotificationHandler(owner, Bind(owner, method), {reinterpret_cast<const char*>(&method), sizeof method}) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> NotificationHandler(const Tracked& owner, Lambda lambda)
        : NotificationHandler(owner, Adapt(std::function{std::move(lambda)}), {}) {}

    bool IsAlive() const { return _target->owner.Alive(); }
    void operator()(NotificationType type, const Payload& payload) const { _target->call(type, payload); }

    bool operator==(const NotificationHandler& other) const {
        const Target& theirs = *other._target;
        return _target == other._target ||
               (!theirs.method.empty() && _target->owner == theirs.owner && _target->method == theirs.method);
    }

private:
    using Call = std::function<void(NotificationType, const Payload&)>;

    struct Target {
        Lifetime owner;
        Call call;
        /// The bytes of the member pointer, since member pointers of different types cannot be compared.
        std::string method;
    };

    NotificationHandler(const Tracked& owner, Call call, std::string method)
        : _target(std::make_shared<Target>(Target{owner.GetLifetime(), std::move(call), std::move(method)})) {}

    template <class Signature, class Class>
    static Call Bind(Tracked& owner, Signature Class::*method) {
        return BindTo(dynamic_cast<Class&>(owner), method);
    }
    template <class Class, class... Args>
    static Call BindTo(Class& object, void (Class::*method)(Args...)) {
        return Adapt(std::function<void(Args...)>{std::bind_front(method, &object)});
    }
    template <class Class, class... Args>
    static Call BindTo(Class& object, void (Class::*method)(Args...) const) {
        return Adapt(std::function<void(Args...)>{std::bind_front(method, &object)});
    }

    static Call Adapt(Call call) { return call; }
    static Call Adapt(std::function<void(const Payload&)> call) {
        return [call = std::move(call)](NotificationType, const Payload& payload) { call(payload); };
    }
    template <class... Args>
    static Call Adapt(std::function<void(Args...)> call) {
        return [call = std::move(call)](NotificationType, const Payload& payload) {
            Unpack(call, payload, std::index_sequence_for<Args...>{});
        };
    }

    template <class... Args, std::size_t... Index>
    static void Unpack(const std::function<void(Args...)>& call, const Payload& payload,
                       std::index_sequence<Index...>) {
        call(payload.Get<std::remove_cvref_t<Args>>(Index)...);
    }

    std::shared_ptr<const Target> _target;
};

}  // namespace QuorvalDI
