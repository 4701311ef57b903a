/*
 * Records what its subscriber put on the bus, so that exactly this can be taken off again.
 */
#include "game/framework/notifications/Subscriptions.h"

#include <algorithm>

#include "game/framework/core/App.h"

namespace QuorvalDI {

void Subscriptions::Add(NotificationType type, const NotificationHandler& handler) {
    if (std::ranges::count(_entries, std::pair{type, handler}) > 0) return;
    // Subscribing comes first, so if it throws, no entry is left for a handler that the bus does
    // not have.
    App::SharedNotificationDispatcher().subscribe(type, handler);
    _entries.emplace_back(type, handler);
}

void Subscriptions::Remove(NotificationType type, const NotificationHandler& handler) {
    // The entry goes even when there is no `App` left to unsubscribe from.
    if (std::erase(_entries, std::pair{type, handler}) > 0 && App::Instance) App::Instance->unsubscribe(type, handler);
}

void Subscriptions::Clear() {
    // The list is emptied before the loop, so a second `Clear`, such as the destructor's, finds
    // nothing to do.
    for (const auto& [type, handler] : std::exchange(_entries, {})) {
        if (App::Instance) App::Instance->unsubscribe(type, handler);
    }
}

}  // namespace QuorvalDI
