#pragma once

#include <vector>

#include "engine/scene/Signal.h"
#include "game/framework/core/DINetBehaviour.h"
#include "game/tanks/chassis/EngineSounds.h"

namespace Engine {
class ModelRenderer;
class RigidBody;
}  // namespace Engine

namespace QuorvalDI {
struct AudioSettings;
}

namespace Quorval {

class Brask_WheelCollider;
struct Brask_Settings;

/// A tank's chassis. It turns gas, brake and steering into torque on two tracks of road wheels, sets the hull's rate of
/// turn directly, and animates the running gear. A copy that another player runs only animates.
class Brask_TankController : public DINetBehaviour {
public:
    /// Raised when a chassis starts, and whenever it is enabled.
    static Signal<Brask_TankController&>& OnBraskSpawned();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    /// The engine runs a second later.
    void StartEngine();
    void KillEngine() { engineRunning = false; }
    void SetEngine(bool on) { on ? StartEngine() : KillEngine(); }
    void SetCanControl(bool value) { canControl = value; }

    /// In km/h, with boosts and gear.
    float MaxSpeed() const { return _maxSpeed * maxSpeedMod * GetSpeedMul(); }
    /// Sets the speed before boosts and gear.
    void SetMaxSpeed(float value) { _maxSpeed = value; }
    virtual float GetSpeedMul() const { return 1; }
    /// The share of the engine's torque that is left at a speed: all of it at rest, none at the top.
    float TorqueFactor(float atSpeed) const;

    /// What drives and what brakes, from 0 to 1. In reverse the two pedals swap their jobs.
    float _gasInput() const;
    float _brakeInput() const;
    /// In m/s, negative backward.
    float ForwardVelocity() const;

    Ref<RigidBody> rigid;
    Ref<Object> COM;
    std::vector<Ref<Brask_WheelCollider>> wheelColliders_L;
    std::vector<Ref<Brask_WheelCollider>> wheelColliders_R;
    std::vector<Ref<Object>> uselessGearTransform_L;
    std::vector<Ref<Object>> uselessGearTransform_R;
    Ref<ModelRenderer> leftTrackMesh;
    Ref<ModelRenderer> rightTrackMesh;

    bool canControl = true;
    /// The dashboard's buttons leave this tank alone.
    bool externalController = false;
    /// May turn on the spot, and follows no path.
    bool freeDirectionControl = false;
    bool engineRunning = false;
    bool engineStarting = false;
    bool headLightsOn = false;

    float gasInput = 0;
    float brakeInput = 0;
    /// Right is positive.
    float steerInput = 0;
    /// 1 forward, -1 in reverse.
    int direction = 1;

    float engineTorque = 15000;
    float brakeTorque = 15000;
    /// Times the physics step, the rate of turn in radians a second.
    float rotationSpeed = 60;
    /// For boosts.
    float maxSpeedMod = 1;

    /// In km/h.
    float speed = 0;
    float engineRPM = 0;
    /// The speeds of the two tracks, in about km/h.
    float averageWheelColliderRPM_L = 0;
    float averageWheelColliderRPM_R = 0;
    /// What the owner last reported for them.
    float targetAverageWheelColliderRPM_L = 0;
    float targetAverageWheelColliderRPM_R = 0;

protected:
    /// Sets the three inputs, at the start of each physics step.
    virtual void Inputs();
    void SetInputs(float gas, float brake, float steer);

    Asset<Brask_Settings> BraskSettings;

private:
    Routine StartEngineDelayed();
    void ReadTouchControls();
    void ReadKeyboard();
    void UpdateEngineRPM();
    void UpdateDirection();
    void DriveTracks();
    void Turn();
    void UpdateTrackSpeeds();
    void SpinTracksApart(float degrees);
    void AnimateTrack(const Brask_WheelCollider& middle, const Ref<ModelRenderer>& track,
                      const std::vector<Ref<Object>>& gears) const;
    void ResetWhenRolledOver();
    float fuelInput() const { return engineRunning ? 1 : 0; }

    Inject<AudioSettings> _audioSettings{this};
    Asset<EngineSounds> soundSet;
    EngineSounds sounds;
    float trackScrollSpeedMultiplier = 1;
    float minEngineRPM = 600;
    float maxEngineRPM = 5000;
    float _maxSpeed = 60;

    bool canGoReverseNow = false;
    float reverseDelay = 0;
    float resetTime = 0;
    float _lastRotationAngle = 0;
    std::int64_t lastKeyFrame = -1;
};

}  // namespace Quorval
