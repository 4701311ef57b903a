#pragma once

#include "game/framework/core/Service.h"
#include "game/online/connection/IConnectionService.h"

namespace Quorval {

class InetVerifier;

/// Keeps a verifier probing for the whole run, and samples it when asked to.
class ConnectionService : public Service, public IConnectionService {
public:
    using InjectionAlias = IConnectionService;

    void initialize(INotificationDispatcher& dispatcher) override;
    void pause(bool paused) override;

    bool Connected() const override { return _connected; }
    bool InitialCheckComplete() const override { return _initialCheckComplete; }
    bool IsDisplayNoInternetAlert() const override { return _displayNoInternetAlert; }
    void SetDisplayNoInternetAlert(bool displayed) override { _displayNoInternetAlert = displayed; }
    Routine verifyConnection_co(float checkTime) override;

    /// Waits up to five seconds for a verified connection. Once it has run, every resume checks again.
    Routine runInitialConnectionCheck_co();

private:
    void OnCreate() override;
    Routine CheckStatus();
    void updateConnectionStatus();

    Ref<InetVerifier> _verifier;
    bool _connected = false;
    bool _initialCheckComplete = false;
    bool _displayNoInternetAlert = false;
};

}  // namespace Quorval
