/*
 * Keeps a list of handlers per notification type that may change while it is being delivered.
 * `dispatch` shares ownership of the list, which `Edit` notices by the count, so writers then get
 * a copy and the delivery keeps the old one.
 */
#include "game/framework/notifications/NotificationDispatcher.h"

#include <algorithm>

namespace QuorvalDI {

NotificationDispatcher::Places& NotificationDispatcher::HandlerSet::Edit() {
    if (places.use_count() > 1) places = std::make_shared<Places>(*places);
    return *places;
}

void NotificationDispatcher::subscribe(NotificationType type, const NotificationHandler& handler) {
    HandlerSet& set = _subscriptions[type];
    Places& places = set.Edit();
    if (std::find(places.begin(), places.end(), handler) != places.end()) return;
    if (set.freePlaces.empty()) {
        places.emplace_back(handler);
    } else {
        // With A, B and C subscribed and B removed, index 1 is free, so D goes there and is called
        // between A and C.
        places[set.freePlaces.back()] = handler;
        set.freePlaces.pop_back();
    }
}

void NotificationDispatcher::unsubscribe(NotificationType type, const NotificationHandler& handler) {
    const auto set = _subscriptions.find(type);
    if (set == _subscriptions.end()) return;
    Places& places = set->second.Edit();
    const auto place = std::find(places.begin(), places.end(), handler);
    if (place == places.end()) return;
    // The place is emptied, not erased, since erasing would shift the later handlers and spoil the
    // indices in `freePlaces`.
    place->reset();
    set->second.freePlaces.push_back(static_cast<std::size_t>(place - places.begin()));
}

void NotificationDispatcher::dispatch(NotificationType type, const Payload& notificationParams) {
    const auto set = _subscriptions.find(type);
    if (set == _subscriptions.end()) return;
    const std::shared_ptr<const Places> snapshot = set->second.places;
    for (const auto& handler : *snapshot) {
        // The snapshot still holds a handler that was unsubscribed during this delivery, so that
        // one is called; only a dead owner or an empty place is skipped.
        if (handler && handler->IsAlive()) (*handler)(type, notificationParams);
    }
}

}  // namespace QuorvalDI
