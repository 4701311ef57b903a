/*
 * Adds the local notification service and then the advertisement service when the subsystem is
 * created.
 */
#include "game/online/NativeSubsystem.h"

#include "game/online/ads/AdvertisementService.h"
#include "game/online/notifications/LocalNotificationService.h"

namespace Quorval {

void NativeSubsystem::OnCreate() {
    addService<LocalNotificationService>();
    addService<AdvertisementService>();
}

}  // namespace Quorval
