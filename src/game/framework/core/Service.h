#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/core/IService.h"
#include "game/framework/core/Inject.h"

namespace QuorvalDI {

/// Base of the long-lived services. Each is a behaviour on the root object, and names the interface under which it is
/// injected with a public `using InjectionAlias = IFooService;`. Its own fields are filled before `initialize`.
///
/// A service that overrides `Run()` and starts routines needs `using Service::Run;`.
class Service : public Behaviour, public Injectable, public IService {
public:
    using Behaviour::Run;

    bool IsPaused() const final { return _isPaused; }
    void initialize(INotificationDispatcher& notificationDispatcher) override;
    /// Subscribes `onNotification` to the observed types.
    void Run() override;
    void pause(bool paused) override { _isPaused = paused; }
    ServiceStatus getStatus() const final { return _status; }

protected:
    virtual std::vector<NotificationType> observedNotifications() const { return {}; }
    virtual void onNotification(NotificationType /*notificationType*/, const Payload& /*notificationParams*/) {}
    void setStatus(ServiceStatus status) { _status = status; }

    /// Does nothing before `initialize`.
    template <class... Values>
    void notify(NotificationType type, Values&&... values) const {
        if (_notificationsDispatcher)
            _notificationsDispatcher->dispatch(type, Payload(std::forward<Values>(values)...));
    }

    /// Takes a method or a lambda; see `NotificationHandler`. Does nothing before `initialize`.
    template <class Handler>
    void subscribe(NotificationType type, Handler handler) {
        if (_notificationsDispatcher) _notificationsDispatcher->subscribe(type, {*this, std::move(handler)});
    }

    template <class... Args>
    void log(fmt::format_string<Args...> format, const Args&... args) const {
        WriteLog(Log::Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void logWarn(fmt::format_string<Args...> format, const Args&... args) const {
        WriteLog(Log::Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void logError(fmt::format_string<Args...> format, const Args&... args) const {
        WriteLog(Log::Level::Error, format, fmt::make_format_args(args...));
    }

private:
    void WriteLog(Log::Level level, fmt::string_view format, fmt::format_args args) const;

    INotificationDispatcher* _notificationsDispatcher = nullptr;
    ServiceStatus _status = ServiceStatus::Offline;
    bool _isPaused = false;
};

}  // namespace QuorvalDI
