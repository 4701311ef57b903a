#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/core/InjectionMap.h"
#include "game/framework/core/Service.h"

namespace QuorvalDI {

enum class SubsystemStatus { Offline, NotReady, Ready, Started, Running, Controlling };

/// Waits, a frame at least, until all the services or subsystems report that status. Checked once a frame: as the
/// frame's routines go on or, when `atFrameEnd`, after them, so that a status set by another routine in that frame
/// counts in the same frame.
template <class Member, class Status>
Routine VerifyStatus(std::vector<Member*> members, Status status, bool atFrameEnd = false) {
    do {
        co_await NextFrame();
        if (atFrameEnd) co_await EndOfFrame();
    } while (!std::ranges::all_of(members, [status](const Member* member) { return member->getStatus() == status; }));
}

/// A group of services that the application root brings up together. A subclass calls `addService` in its `OnCreate`.
class Subsystem : public Behaviour, public Injectable {
public:
    virtual void initialize(INotificationDispatcher& notificationsDispatcher);
    virtual void start() { setStatus(SubsystemStatus::Started); }
    virtual void run();
    virtual void pause(bool paused);

    bool IsPaused() const { return _isPaused; }
    SubsystemStatus getStatus() const { return _status; }
    const std::vector<Service*>& getAllServices() const { return _services; }
    const std::vector<InjectionBinding>& ServiceBindings() const { return _serviceBindings; }

protected:
    template <class T>
    T& addService() {
        T& service = Self().Add<T>();
        _services.push_back(&service);
        _serviceBindings.push_back(InjectionBinding::Of(service));
        return service;
    }

    void setStatus(SubsystemStatus status) { _status = status; }

private:
    void OnStart() final { setStatus(SubsystemStatus::NotReady); }
    Routine waitForServicesStatus(ServiceStatus status, SubsystemStatus subsystemStatusToSet);

    std::vector<Service*> _services;
    std::vector<InjectionBinding> _serviceBindings;
    SubsystemStatus _status = SubsystemStatus::Offline;
    bool _isPaused = false;
};

}  // namespace QuorvalDI
