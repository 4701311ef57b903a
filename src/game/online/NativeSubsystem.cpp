#include "game/online/NativeSubsystem.h"

#include "game/online/notifications/LocalNotificationService.h"

namespace Quorval {

void NativeSubsystem::OnCreate() {
    addService<LocalNotificationService>();
}

}  // namespace Quorval
