#pragma once

#include "game/tanks/damage/TankDamageHandler.h"

namespace Quorval {

class ITutorialService;

/// The health of a bot, which is frailer during the tutorial.
class BotTankDamageHandler : public TankDamageHandler {
public:
    bool IsBot() const override { return true; }
    /// For developers: takes nine tenths of the tank's full health, in the local player's name.
    void KillBotTank();

private:
    void onAppInitialized() override;
    int FullHitPoints(const TankSpawnData& data) const override;
    void Die() override;

    Inject<ITutorialService> _tutorialService{this};
};

}  // namespace Quorval
