#pragma once

#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IGameOptionsService;

/// Turns a drag over the free screen into aiming speeds. They grow faster than the drag does, so that a slow one aims
/// finely and a quick one swings the view round.
class Brask_UIDragController : public DIBehaviour {
public:
    /// Exactly one finger is on the free screen.
    static bool fingerPress();

    void OnUpdate() override;
    /// Ahead of the hub and the camera, which read it.
    int Order() const override { return -30; }

    /// From -3 to 3.
    float GetHorizontalMovement(bool zoomed) const { return Speed(accelerationMovement.x, zoomed); }
    float GetVerticalMovement(bool zoomed) const { return Speed(accelerationMovement.y, zoomed); }

private:
    float Speed(float acceleration, bool zoomed) const;

    Inject<IGameOptionsService> _gameOptionsService{this};
    /// The finger's smoothed speed, in screen units for each thirtieth of a second.
    Vec2 Movement{0};
    Vec2 accelerationMovement{0};
    /// The next movement starts a new drag.
    bool swipePending = true;
};

}  // namespace Quorval
