#pragma once

#include "game/framework/core/Service.h"
#include "game/online/notifications/ILocalNotificationService.h"

namespace Quorval {

class ILocaleService;

/// Gives each reminder its texts and colour from the game settings, and hands it to the device.
class LocalNotificationService : public Service, public ILocalNotificationService {
public:
    using InjectionAlias = ILocalNotificationService;

    using Service::Run;
    void Run() override;

    void AddNotification(LocalNotificationType type, TimeSpan delay) override;
    void RemoveNotification(LocalNotificationType type) override;
    void CancelAllLocalNotification() override;

private:
    Inject<ILocaleService> _localeService{this};
};

}  // namespace Quorval
