#pragma once

#include <optional>

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

class TankDamageHandler;

/// A tank as the rules of a match see it. It is a behaviour on the tank's root object.
class IBattleTank {
public:
    virtual Object& TankObject() const = 0;
    virtual TankDamageHandler& DamageHandler() = 0;

    virtual bool IsBot() const = 0;
    /// The owner's spawn slot.
    virtual int Team() const = 0;
    virtual int PlayerGameInfoId() const = 0;

    virtual bool IsAlive() const = 0;
    /// It has fewer hit points than it started with.
    virtual bool IsHurt() const = 0;
    /// It has fewer armour points than its gear allows.
    virtual bool HasLostArmor() const = 0;
    /// The barrel's local pitch and the turret's local yaw.
    virtual Vec2 TurretPose() const = 0;

    virtual void SetPointCapturing(bool capturing) = 0;
    virtual void Repair(int hitPoints) = 0;
    /// Takes the tank off the field without a wreck, for the game mode to put that one in its place.
    virtual void SwapFor(int idTankUpgrade) = 0;
    /// Nothing unless it is being swapped. Only its controller knows for what; the other copies give 0.
    virtual std::optional<int> SwapTarget() const = 0;

    /// Null when the view is gone or is no tank's.
    static IBattleTank* FindByView(int viewId);
    int TankViewId() const;
    /// Whether this client runs it.
    bool IsControlledHere() const;

protected:
    ~IBattleTank() = default;
};

}  // namespace Quorval
