#pragma once

#include "game/tanks/turret/PathTankGunController.h"

namespace Quorval {

struct GameSettings;

/// The gun of a player's tank: it aims at whatever is in the middle of the camera's view.
class PlayerPathTankGunController : public PathTankGunController {
public:
    void OnUpdate() override;
    void GetRandomTargetPoint() override;

private:
    void onAppInitialized() override;
    void UpdateTargets() override;
    /// How far the ray gets, through the tank itself.
    float AimDistance(const Ray& ray, float length) const;

    Inject<GameSettings> _gameSettings{this};
};

}  // namespace Quorval
