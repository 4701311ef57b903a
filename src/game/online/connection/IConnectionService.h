#pragma once

#include "game/framework/Namespaces.h"

namespace Engine {
class Routine;
}

namespace Quorval {

/// Whether the game's server can really be reached.
class IConnectionService {
public:
    virtual ~IConnectionService() = default;

    /// The result of the last check; false until one has run.
    virtual bool Connected() const = 0;
    virtual bool InitialCheckComplete() const = 0;
    /// While an alert about the connection is showing, `verifyConnection_co` checks every second.
    virtual bool IsDisplayNoInternetAlert() const = 0;
    virtual void SetDisplayNoInternetAlert(bool displayed) = 0;

    /// Refreshes `Connected` every `checkTime` seconds for as long as the caller runs it.
    virtual Routine verifyConnection_co(float checkTime) = 0;
};

}  // namespace Quorval
