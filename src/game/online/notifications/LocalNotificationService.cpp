/*
 * Turns a reminder type and a delay into a scheduled device notification, using the settings row
 * of that type. The type's integer value identifies the reminder on the device, so scheduling and
 * cancelling must convert it alike.
 */
#include "game/online/notifications/LocalNotificationService.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/device/LocalNotifications.h"
#include "game/data/locale/ILocaleService.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {

void LocalNotificationService::Run() {
    Service::Run();
    Use<LocalNotifications>();  // Picks up the reminders that the last run left.
}

void LocalNotificationService::AddNotification(LocalNotificationType type, TimeSpan delay) {
    const auto& rows = GameSettings::Instance().LocalNotifications;
    const auto row = std::ranges::find(rows, type, &LocalNotificationInfo::type);
    // Cancelling here keeps an earlier reminder from outliving its settings row.
    if (row == rows.end()) return RemoveNotification(type);
    // The texts are looked up now, in the language of this moment. A delay of two hours at 10:00
    // UTC gives 12:00 UTC.
    Use<LocalNotifications>().Schedule(static_cast<int>(type),
                                       {Clock::UtcNow() + delay, _localeService->GetString(row->title),
                                        _localeService->GetString(row->message), row->color});
}

void LocalNotificationService::RemoveNotification(LocalNotificationType type) {
    Use<LocalNotifications>().Cancel(static_cast<int>(type));
}

void LocalNotificationService::CancelAllLocalNotification() {
    Use<LocalNotifications>().CancelAll();
}

}  // namespace Quorval
