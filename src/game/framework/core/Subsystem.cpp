/*
 * Passes each step on to the services in the order they were added, then leaves a routine to raise
 * the subsystem's own status once they have all followed.
 */
#include "game/framework/core/Subsystem.h"

namespace QuorvalDI {

void Subsystem::initialize(INotificationDispatcher& notificationsDispatcher) {
    for (Service* service : _services) service->initialize(notificationsDispatcher);
    Run(waitForServicesStatus(ServiceStatus::Ready, SubsystemStatus::Ready));
}

void Subsystem::run() {
    for (Service* service : _services) service->Run();
    Run(waitForServicesStatus(ServiceStatus::Running, SubsystemStatus::Running));
}

void Subsystem::pause(bool paused) {
    _isPaused = paused;
    for (Service* service : _services) service->pause(paused);
}

Routine Subsystem::waitForServicesStatus(ServiceStatus status, SubsystemStatus subsystemStatusToSet) {
    // Takes at least a frame, even without services, so callers must not expect the new status on
    // return.
    co_await VerifyStatus(_services, status);
    setStatus(subsystemStatusToSet);
}

}  // namespace QuorvalDI
