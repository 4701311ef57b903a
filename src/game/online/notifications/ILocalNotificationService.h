#pragma once

#include "engine/core/DateTime.h"
#include "game/data/types/LocalNotificationType.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Reminders that the device shows later, at most one of each type.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;

    /// Replaces the reminder of that type. A type without texts in the game settings is only cancelled.
    virtual void AddNotification(LocalNotificationType type, TimeSpan delay) = 0;
    virtual void RemoveNotification(LocalNotificationType type) = 0;
    virtual void CancelAllLocalNotification() = 0;
};

}  // namespace Quorval
