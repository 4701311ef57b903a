/*
 * A subsystem takes its services through `initialize` and then `Run`, and polls `getStatus` until
 * the whole group has got there.
 */
#pragma once

#include "game/framework/notifications/INotificationDispatcher.h"

namespace QuorvalDI {

enum class ServiceStatus { Offline, Ready, Running };

/// A service as its subsystem drives it.
class IService {
public:
    virtual bool IsPaused() const = 0;
    virtual void initialize(INotificationDispatcher& notificationDispatcher) = 0;
    virtual void Run() = 0;
    virtual void pause(bool paused) = 0;
    virtual ServiceStatus getStatus() const = 0;

protected:
    // Not public, so no caller can delete a service through this interface.
    ~IService() = default;
};

}  // namespace QuorvalDI
