#pragma once

#include "game/framework/core/App.h"
#include "game/framework/notifications/Subscriptions.h"

namespace QuorvalDI {

/// What `DIBehaviour` and `DINetBehaviour` add to their engine base: `Inject` fields that are filled at creation, and
/// subscriptions that end with the behaviour. A subclass that overrides `OnCreate` or `OnDestroy` calls its base's.
template <class Base>
class Injected : public Base, public Injectable {
public:
    void OnCreate() override {
        Base::OnCreate();
        App::inject(*this);
        onAppInitialized();
        _started = true;
    }

    void OnDestroy() override {
        _subscriptions.Clear();
        Base::OnDestroy();
    }

    /// To be awaited: ends as soon as the creation step has run.
    Wait waitForStarted() {
        return Until([self = Ref<Injected>(this)] { return !self || self->_started; });
    }

protected:
    /// The place to subscribe and draw for the first time; the injected fields are ready.
    virtual void onAppInitialized() {}

    /// Takes a method or a lambda whose parameters are the values it wants; see `NotificationHandler`.
    /// The result is needed only to unsubscribe a lambda.
    template <class Handler>
    NotificationHandler subscribe(NotificationType type, Handler handler) {
        NotificationHandler made(*this, std::move(handler));
        _subscriptions.Add(type, made);
        return made;
    }

    void unsubscribe(NotificationType type, const NotificationHandler& handler) {
        _subscriptions.Remove(type, handler);
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void unsubscribe(NotificationType type, Method method) { _subscriptions.Remove(type, {*this, method}); }

    template <class... Values>
    static void dispatch(NotificationType type, Values&&... values) {
        App::Notify(type, std::forward<Values>(values)...);
    }

private:
    bool _started = false;
    Subscriptions _subscriptions;
};

}  // namespace QuorvalDI
