#pragma once

#include "game/framework/notifications/NotificationHandler.h"

namespace QuorvalDI {

/// What one subscriber has on the application's bus; all of it is taken off again at the latest when this goes.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    void Add(NotificationType type, const NotificationHandler& handler);
    /// Leaves the bus alone unless the handler was added here.
    void Remove(NotificationType type, const NotificationHandler& handler);
    void Clear();

private:
    std::vector<std::pair<NotificationType, NotificationHandler>> _entries;
};

}  // namespace QuorvalDI
