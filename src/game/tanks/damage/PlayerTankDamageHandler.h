#pragma once

#include "game/tanks/damage/TankDamageHandler.h"

namespace Quorval {

class IAnalyticsService;

/// The health of a tank that a person drives, on every client.
class PlayerTankDamageHandler : public TankDamageHandler {
public:
    bool IsBot() const override { return false; }
    /// For developers: takes half of the tank's full health.
    void KillPlayerTank();

private:
    void onAppInitialized() override;
    void Die() override;

    Inject<IAnalyticsService> _analyticsService{this};
};

}  // namespace Quorval
