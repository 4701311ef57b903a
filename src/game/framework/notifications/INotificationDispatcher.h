#pragma once

#include "game/framework/notifications/NotificationHandler.h"

namespace QuorvalDI {

/// The notification bus.
class INotificationDispatcher {
public:
    /// Does nothing when an equal handler is subscribed already.
    virtual void subscribe(NotificationType type, const NotificationHandler& handler) = 0;
    virtual void unsubscribe(NotificationType type, const NotificationHandler& handler) = 0;
    /// Calls, at once, the handlers that were subscribed when it began and whose owners still exist. An exception from
    /// one ends the delivery and reaches the sender.
    virtual void dispatch(NotificationType type, const Payload& notificationParams) = 0;

protected:
    ~INotificationDispatcher() = default;
};

}  // namespace QuorvalDI
