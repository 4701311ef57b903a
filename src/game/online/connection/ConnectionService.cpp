/*
 * Samples an `InetVerifier` into a single flag that the game can read at any time. `OnCreate` adds
 * the verifier and must come before `initialize`, which sets its timing. The flag changes only
 * when one of the routines here takes a sample.
 */
#include "game/online/connection/ConnectionService.h"

#include "engine/scene/Object.h"
#include "game/online/connection/InetVerifier.h"

namespace Quorval {

void ConnectionService::OnCreate() {
    _verifier = Self().Add<InetVerifier>();
}

void ConnectionService::initialize(INotificationDispatcher& dispatcher) {
    Service::initialize(dispatcher);
    _connected = false;
    // Reachability is looked at every second; a new probe follows an error after 30 seconds and a
    // wrong answer after 7.
    _verifier->setNetActivityTimes(1, 30, 7);
}

void ConnectionService::pause(bool paused) {
    Service::pause(paused);
    if (_initialCheckComplete && !paused) Run(CheckStatus());
}

Routine ConnectionService::verifyConnection_co(float checkTime) {
    while (true) {
        updateConnectionStatus();
        co_await Seconds(checkTime);
        // The alert is noticed only after the `checkTime` wait above, and then sampling goes on
        // each second until it closes.
        while (_displayNoInternetAlert) {
            updateConnectionStatus();
            co_await Seconds(1);
        }
    }
}

Routine ConnectionService::runInitialConnectionCheck_co() {
    co_await CheckStatus();
    _initialCheckComplete = true;
    setStatus(ServiceStatus::Running);
}

Routine ConnectionService::CheckStatus() {
    constexpr int Samples = 20;
    for (int sample = 0; sample < Samples && !_connected; ++sample) {
        updateConnectionStatus();
        co_await Seconds(0.25f);
    }
}

void ConnectionService::updateConnectionStatus() {
    _connected = _verifier->Status() == InetVerifierStatus::NetVerified;
}

}  // namespace Quorval
