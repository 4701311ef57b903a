#pragma once

#include <unordered_map>

#include "game/framework/notifications/INotificationDispatcher.h"

namespace QuorvalDI {

/// Delivers in the order of subscription, except that a new handler takes the place most recently freed.
class NotificationDispatcher final : public INotificationDispatcher {
public:
    void subscribe(NotificationType type, const NotificationHandler& handler) override;
    void unsubscribe(NotificationType type, const NotificationHandler& handler) override;
    void dispatch(NotificationType type, const Payload& notificationParams) override;

private:
    using Places = std::vector<std::optional<NotificationHandler>>;

    struct HandlerSet {
        /// Copies the places first while a delivery holds them, which makes its snapshot free of cost.
        Places& Edit();

        std::shared_ptr<Places> places = std::make_shared<Places>();
        std::vector<std::size_t> freePlaces;
    };

    std::unordered_map<NotificationType, HandlerSet> _subscriptions;
};

}  // namespace QuorvalDI
