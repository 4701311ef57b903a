#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"
#include "game/tanks/controls/MovementStick.h"

namespace Quorval {

class Brask_MainCamera;
class Brask_TankController;
class Brask_UIDragController;
class PathTankController;
class PathTankGunController;

/// The controls hub, one to an arena. It gathers the joystick, W A S D and the aiming drag into one record, and answers
/// the shortcuts: the middle mouse button fires, 1 to 3 use the abilities and Z zooms.
class Brask_UIMobileButtons : public Behaviour {
public:
    struct MobileInput {
        /// Forward and right are positive, up to 1.
        float controllingVertical = 0;
        float controllingHorizontal = 0;
        /// Up and right are positive, up to 3.
        float aimingVertical = 0;
        float aimingHorizontal = 0;
    };

    /// Null outside an arena.
    static Brask_UIMobileButtons* Instance();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The game screen hands over its controls, which then show only with the Mobile controller type.
    void Attach(Object& mobileControllers, Ref<MovementStick> joystick);
    MobileInput GetValues() const;

    Brask_MainCamera& MainCamera() const { return *mainCamera; }
    /// Of the tank that the camera follows; null without one.
    PathTankController* CurrenTankController() const;
    PathTankGunController* TankGunController() const;
    /// The local player's tanks that exist.
    std::vector<Brask_TankController*> TankControllers() const;

    // These two keys have no button to hide, so the lessons close them here.
    bool disableFireKey = false;
    bool disableZoomKey = false;

private:
    void OnBraskSpawned(Brask_TankController& tank);
    void KeyboardInput();

    Ref<Brask_MainCamera> mainCamera;
    Ref<Brask_UIDragController> aimingDrag;
    Ref<MovementStick> joystickPositionController;
    std::vector<Ref<Brask_TankController>> tankControllers;
};

}  // namespace Quorval
