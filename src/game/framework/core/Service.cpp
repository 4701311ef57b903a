/*
 * Takes a service from offline to ready to running, and heads its log lines with the name of its
 * concrete class.
 */
#include "game/framework/core/Service.h"

#include "engine/core/TypeName.h"

namespace QuorvalDI {

void Service::initialize(INotificationDispatcher& notificationDispatcher) {
    _notificationsDispatcher = &notificationDispatcher;
    setStatus(ServiceStatus::Ready);
}

void Service::Run() {
    setStatus(ServiceStatus::Running);
    // Relies on the dispatcher stored by `initialize`; without it these subscriptions are silently
    // skipped.
    for (const NotificationType type : observedNotifications()) subscribe(type, &Service::onNotification);
}

void Service::WriteLog(Log::Level level, fmt::string_view format, fmt::format_args args) const {
    Log::Write(level, fmt::format("[{0}] {1}", TypeName(typeid(*this)), fmt::vformat(format, args)));
}

}  // namespace QuorvalDI
