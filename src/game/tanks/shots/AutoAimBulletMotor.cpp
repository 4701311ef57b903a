/*
 * Steers a projectile through three states: straight flight, search, and pursuit. The base class
 * calls `UpdateBeforeMove` on the owner's client just before it looks for a hit, so the ray
 * follows the new heading. Once a hit is found the base stops calling it, and the last stretch is
 * flown straight.
 */
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/tanks/damage/TankDamageHandler.h"
#include "game/tanks/shots/BaseBulletMotor.h"

namespace Quorval {

/// Flies straight for a while, and then homes on the enemy tank that lies nearest to its heading.
class AutoAimBulletMotor : public BaseBulletMotor {
    enum class AutoAimStates { ForwardMoving, Searching, MovingToTarget };

    static constexpr float AimHeight = 1.5f;

    bool ReadAbilityData(const Net::Array& values) override {
        return Net::Unpack(values, _forwardTimer, _searchingRadius, _rotateSpeed);
    }

    void UpdateBeforeMove() override {
        switch (_autoAimState) {
            case AutoAimStates::ForwardMoving:
                // The timer is read from the shot's data and counts down here; at zero or below,
                // the search starts on the next update.
                if ((_forwardTimer -= Clock::Delta()) <= 0) _autoAimState = AutoAimStates::Searching;
                break;
            case AutoAimStates::Searching:
                // An empty search leaves the state as it is, so it is repeated each frame until a
                // tank comes into range.
                if ((_target = FindTarget())) _autoAimState = AutoAimStates::MovingToTarget;
                break;
            case AutoAimStates::MovingToTarget:
                // A target that has gone leaves the projectile on its last heading; no new search
                // begins. The aim is raised above the tank's origin by `AimHeight`.
                if (_target) TurnToward(_target->Position() + Axis::Up * AimHeight);
                break;
        }
    }

    Object* FindTarget() const {
        Object* best = nullptr;
        // No angle can exceed 180, so the first enemy that is not exactly behind is taken, and
        // later ones must beat it. A tank found again through another of its parts has the same
        // angle and changes nothing.
        float smallestAngle = 180;
        for (const CastHit& hit : Around(Self().Position(), _searchingRadius)) {
            const auto* tank = hit.object->GetAbove<TankDamageHandler>();
            if (!tank || IsFriendly(*hit.object)) continue;
            const float angle = Angle(Self().Forward(), tank->Self().Position() - Self().Position());
            if (angle >= smallestAngle) continue;
            smallestAngle = angle;
            best = &tank->Self();
        }
        return best;
    }

    void TurnToward(Vec3 point) {
        // The turn is limited by time, not by frame: at 90 degrees a second, a frame of 0.02 s
        // turns the projectile by at most 1.8 degrees.
        Self().SetRotation(
            RotateTowards(Self().Rotation(), LookRotation(point - Self().Position()), _rotateSpeed * Clock::Delta()));
    }

    float _forwardTimer = 2;
    float _searchingRadius = 40;
    /// In degrees a second.
    float _rotateSpeed = 90;
    AutoAimStates _autoAimState = AutoAimStates::ForwardMoving;
    Ref<Object> _target;
};

namespace {
const Registered<AutoAimBulletMotor> registered;
}

}  // namespace Quorval
