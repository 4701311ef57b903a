/*
 * Drives a tracked tank by turning gas, brake and steer inputs into motor and brake torque on two
 * rows of road wheels, plus a spin set directly on the rigid body. Each physics step reads the
 * inputs, then settles engine revs, direction, torque, turning and track speeds in that order, and
 * some of these stages use results left by the step before. Each frame then shows that state
 * through track textures, gears and sounds. A tank that is not IsMine takes its wheel spin from
 * its change of yaw and eases its track speeds toward target values.
 */
#include "game/tanks/chassis/Brask_TankController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"
#include "game/framework/audio/AudioSettings.h"
#include "game/tanks/chassis/Brask_WheelCollider.h"
#include "game/tanks/controls/Brask_UIMobileButtons.h"
#include "game/tanks/settings/Brask_Settings.h"

namespace Quorval {
namespace {

const Registered<Brask_TankController> registered;

constexpr float KmhPerMetreASecond = 3.6f;
/// Below this, in km/h, a tank counts as stopped: it may go into reverse, or be put back on its tracks.
constexpr float CrawlSpeed = 5;
constexpr float SecondsBeforeReset = 3;

using Track = std::vector<Ref<Brask_WheelCollider>>;

struct ChassisEvents : Module {
    Signal<Brask_TankController&> spawned;
};

Brask_WheelCollider& Middle(const Track& track) {
    return *track[track.size() / 2];
}

/// The brake sound follows the third road wheel of the left track, or the last of a shorter one.
Brask_WheelCollider& BrakeListener(const Track& track) {
    return *track[std::min<std::size_t>(2, track.size() - 1)];
}

// Divides by the number of wheels, so the track must not be empty. The mean is signed: wheels
// rolling backward pull it down.
float AverageSpeed(const Track& track) {
    float sum = 0;
    for (const auto& wheel : track) sum += wheel->wheelRPMToSpeed;
    return sum / static_cast<float>(track.size());
}

void Apply(const Track& track, float motorTorque, float brakeTorque) {
    for (const auto& wheel : track) {
        wheel->ApplyMotorTorque(motorTorque);
        wheel->ApplyBrakeTorque(brakeTorque);
    }
}

bool IsZero(float input) {
    return std::abs(input) < 1e-6f;
}

}  // namespace

Signal<Brask_TankController&>& Brask_TankController::OnBraskSpawned() {
    return Use<ChassisEvents>().spawned;
}

void Brask_TankController::Describe(Fields& fields) {
    fields.Required("COM", COM);
    fields.Optional("uselessGearTransform_L", uselessGearTransform_L);
    fields.Optional("uselessGearTransform_R", uselessGearTransform_R);
    fields.Optional("leftTrackMesh", leftTrackMesh);
    fields.Optional("rightTrackMesh", rightTrackMesh);
    fields.Optional("trackScrollSpeedMultiplier", trackScrollSpeedMultiplier);
    fields.Optional("externalController", externalController);
    fields.Optional("headLightsOn", headLightsOn);
    fields.Optional("sounds", soundSet);
}

void Brask_TankController::OnCreate() {
    BraskSettings = Brask_Settings::Instance();
    rigid = Self().Require<RigidBody>();
    for (Brask_WheelCollider* wheel : Self().GetAllBelow<Brask_WheelCollider>()) {
        (wheel->IsLeftWheel() ? wheelColliders_L : wheelColliders_R).push_back(wheel);
    }
    // Both rows must hold a wheel, because Middle and BrakeListener index into them and
    // AverageSpeed divides by their size.
    if (wheelColliders_L.empty() || wheelColliders_R.empty()) {
        SetEnabled(false);
        throw ContentError{Self().Name() + " needs road wheels on both sides"};
    }
    DINetBehaviour::OnCreate();

    if (soundSet) sounds = *soundSet;
    sounds.Create(Self(), _audioSettings->BattleChannel);
    if (BraskSettings->overrideFixedTimeStep) Clock::SetStepLength(BraskSettings->fixedTimeStep);
    rigid->SetMaxAngularVelocity(BraskSettings->maxAngularVelocity);
    // The position of COM is unscaled, so the tank's scale is put in here: (0, -0.5, 0) on a tank
    // scaled by 2 becomes (0, -1, 0).
    rigid->SetCenterOfMass(COM->LocalPosition() * Self().LocalScale());
    _lastRotationAngle = Self().Euler().y;
    if (BraskSettings->runEngineAtAwake) StartEngine();
}

void Brask_TankController::OnStart() {
    OnBraskSpawned().Emit(*this);
}

// Emits again whenever the tank is re-enabled, so a listener must cope with hearing of the same
// tank more than once.
void Brask_TankController::OnEnable() {
    OnBraskSpawned().Emit(*this);
}

void Brask_TankController::OnDisable() {
    // The wheels keep their last orders, so a tank that nobody drives any more would drive on.
    SetInputs(0, 1, 0);
    averageWheelColliderRPM_L = averageWheelColliderRPM_R = 0;
    for (Track* track : {&wheelColliders_L, &wheelColliders_R}) {
        // During teardown a wheel or its collider may go before the tank does, and Apply follows
        // these references without checking them.
        std::erase_if(*track, [](const auto& wheel) { return !wheel || !wheel->wheelCollider; });
        Apply(*track, 0, brakeTorque);
    }
}

void Brask_TankController::StartEngine() {
    if (!engineRunning) Run(StartEngineDelayed());
}

// engineRunning turns true after one second, while engineStarting stays true for two, so both hold
// during the second half.
Routine Brask_TankController::StartEngineDelayed() {
    engineRunning = false;
    engineStarting = true;
    sounds.PlayStartUp(Self());
    co_await Seconds(1);
    engineRunning = true;
    co_await Seconds(1);
    engineStarting = false;
}

// Full torque at rest, fading smoothly to none at MaxSpeed: a quarter of the way up leaves about
// 0.84, halfway 0.5. The floor of 0.001 keeps the two edges of smoothstep apart when MaxSpeed is
// 0.
float Brask_TankController::TorqueFactor(float atSpeed) const {
    return 1 - glm::smoothstep(0.f, std::max(MaxSpeed(), 0.001f), atSpeed);
}

// In reverse the two pedals swap roles. With gasInput -0.8 and brakeInput 0.8, direction 1 gives
// no gas and 0.8 of brake, while direction -1 gives 0.8 of gas (scaled by fuelInput) and no brake.
float Brask_TankController::_gasInput() const {
    return fuelInput() * Clamp01(direction == 1 ? gasInput : brakeInput);
}

float Brask_TankController::_brakeInput() const {
    return Clamp01(direction == 1 ? brakeInput : gasInput);
}

float Brask_TankController::ForwardVelocity() const {
    return glm::dot(rigid->Velocity(), Self().Forward());
}

void Brask_TankController::SetInputs(float gas, float brake, float steer) {
    gasInput = gas;
    brakeInput = brake;
    steerInput = steer;
}

// Losing control clears the brake too, so the tank coasts. A controller type other than these two
// leaves the inputs as SetInputs last set them.
void Brask_TankController::Inputs() {
    if (!canControl) {
        SetInputs(0, 0, 0);
    } else if (BraskSettings->controllerType == Brask_Settings::ControllerType::Mobile) {
        ReadTouchControls();
    } else if (BraskSettings->controllerType == Brask_Settings::ControllerType::Keyboard) {
        ReadKeyboard();
    }
}

void Brask_TankController::ReadTouchControls() {
    Brask_UIMobileButtons* hub = Brask_UIMobileButtons::Instance();
    if (!hub) return;
    const auto& values = hub->GetValues();
    gasInput = values.controllingVertical;
    // Mirrored in reverse, so that the tail goes where the stick points.
    steerInput = gasInput < 0 ? -values.controllingHorizontal : values.controllingHorizontal;
    // A centred stick leaves brakeInput alone. After reversing at -0.6 it stays 0.6, and since
    // direction returns to 1 it then acts as the brake; after driving forward it is 0 and the tank
    // coasts.
    if (gasInput != 0) brakeInput = Clamp01(-gasInput);
}

void Brask_TankController::ReadKeyboard() {
    const float gas = BraskSettings->ReadAxis(BraskSettings->gasInput);
    SetInputs(gas, Clamp01(-gas), BraskSettings->ReadAxis(BraskSettings->steerInput));
    // Several physics steps can fall within one frame, and each would see the same key press.
    // Without this check two steps would toggle the lights on and off again.
    if (std::exchange(lastKeyFrame, Clock::Frame()) == Clock::Frame()) return;
    if (Use<Input>().WasPressed(BraskSettings->headlightsKB)) headLightsOn = !headLightsOn;
    if (Use<Input>().WasPressed(BraskSettings->startEngineKB)) SetEngine(!engineRunning);
}

void Brask_TankController::OnPhysicsStep() {
    Inputs();
    speed = glm::length(rigid->Velocity()) * KmhPerMetreASecond;
    UpdateEngineRPM();
    UpdateDirection();
    DriveTracks();
    Turn();
    UpdateTrackSpeeds();
}

void Brask_TankController::UpdateEngineRPM() {
    // The sum is signed before abs, so tracks turning at 10 and -10 cancel out and a spin on the
    // spot counts as standing still.
    const float trackSpeed = std::abs(averageWheelColliderRPM_L + averageWheelColliderRPM_R) / 2;
    const float rolling = Lerp(minEngineRPM, maxEngineRPM, InverseLerp(0, MaxSpeed(), trackSpeed));
    const float load = Clamp01(_gasInput() + std::abs(steerInput));
    // With limits of 1000 and 5000, half of MaxSpeed gives a rolling value of 3000 and full load a
    // target of 4000. With no load the clamp lifts the target to idle at 1000.
    const float target = Clamp((rolling + minEngineRPM) * load, minEngineRPM, maxEngineRPM);
    engineRPM = Lerp(engineRPM, (target + Random::Cosmetic().Range(-50.f, 50.f)) * fuelInput(), 2 * Clock::Delta());
}

/// Pulling back brakes first, and reverses only once the tank has all but stopped.
void Brask_TankController::UpdateDirection() {
    const float forward = ForwardVelocity();
    // Uses canGoReverseNow from the previous step, since it is refreshed below. With steps of 0.02
    // s, one slow step with the brake held passes the 0.01 threshold and the next one may reverse.
    direction = gasInput < 0 && forward < 1 && canGoReverseNow ? -1 : 1;
    if (brakeInput > 0.1f && speed < CrawlSpeed) {
        reverseDelay += Clock::Delta();
    } else if (brakeInput > 0 && forward > 1) {
        reverseDelay = 0;
    }
    canGoReverseNow = reverseDelay >= 0.01f;
}

void Brask_TankController::DriveTracks() {
    // Without gas neither track gets motor torque, so steering alone turns the tank only through
    // Turn.
    const float torque = IsZero(_gasInput()) ? 0 : engineTorque * TorqueFactor(speed);
    const float drive = _gasInput() * static_cast<float>(direction);
    const float brake = IsZero(steerInput) ? brakeTorque * _brakeInput() : 0;
    // Steering adds to the left track and takes from the right. Drive 1 with steer 0.5 gives 1
    // (clamped from 1.5) and 0.5; in reverse, drive -1 gives -0.5 and -1.
    Apply(wheelColliders_L, torque * Clamp(drive + steerInput, -1, 1), brake);
    Apply(wheelColliders_R, torque * Clamp(drive - steerInput, -1, 1), brake);
}

void Brask_TankController::Turn() {
    if (!IsMine()) {
        const float yaw = Self().Euler().y;
        // DeltaAngle takes the short way round, so passing from 359 to 1 degree spins the wheels
        // by 2, not -358.
        SpinTracksApart(DeltaAngle(std::exchange(_lastRotationAngle, yaw), yaw));
        return;
    }
    if (steerInput == 0 || (speed < 0.5f && !freeDirectionControl)) return;
    // One grounded middle wheel is enough to turn; with both in the air the body keeps its own
    // spin.
    if (!Middle(wheelColliders_L).wheelCollider->IsGrounded() &&
        !Middle(wheelColliders_R).wheelCollider->IsGrounded()) {
        return;
    }
    const float turn = steerInput * fuelInput() * Clock::Delta();
    rigid->SetAngularVelocity(Self().Up() * (turn * rotationSpeed));
    SpinTracksApart(turn * 180);
}

void Brask_TankController::SpinTracksApart(float degrees) {
    for (const auto& wheel : wheelColliders_L) wheel->wheelRotation += degrees;
    for (const auto& wheel : wheelColliders_R) wheel->wheelRotation -= degrees;
}

// Runs last, so UpdateEngineRPM works with the averages of the previous step.
void Brask_TankController::UpdateTrackSpeeds() {
    if (IsMine()) {
        averageWheelColliderRPM_L = AverageSpeed(wheelColliders_L);
        averageWheelColliderRPM_R = AverageSpeed(wheelColliders_R);
    } else {
        averageWheelColliderRPM_L =
            Lerp(averageWheelColliderRPM_L, targetAverageWheelColliderRPM_L, 2 * Clock::Delta());
        averageWheelColliderRPM_R =
            Lerp(averageWheelColliderRPM_R, targetAverageWheelColliderRPM_R, 2 * Clock::Delta());
    }
}

void Brask_TankController::OnUpdate() {
    AnimateTrack(Middle(wheelColliders_L), leftTrackMesh, uselessGearTransform_L);
    AnimateTrack(Middle(wheelColliders_R), rightTrackMesh, uselessGearTransform_R);
    // Needs the wheel to roll forward as well: full brake at 25 rpm gives 0.5, and a negative rpm
    // gives silence.
    const float braking = Clamp01(brakeInput) * Clamp01(BrakeListener(wheelColliders_L).wheelCollider->Rpm() / 50);
    sounds.Update({engineRunning, engineRPM / maxEngineRPM, _gasInput(), std::abs(steerInput), braking});
    if (BraskSettings->autoReset) ResetWhenRolledOver();
}

void Brask_TankController::AnimateTrack(const Brask_WheelCollider& middle, const Ref<ModelRenderer>& track,
                                        const std::vector<Ref<Object>>& gears) const {
    // The remainder keeps the offset within one texture repeat: a rotation of 2500 with a
    // multiplier of 1 gives 0.5.
    if (track) track->textureOffset = {std::fmod(middle.wheelRotation / 1000 * trackScrollSpeedMultiplier, 1), 0};
    const Quat rotation = middle.Self().Rotation() * Rolled(middle.wheelRotation);
    for (const auto& gear : gears) {
        if (gear) gear->SetRotation(rotation);
    }
}

void Brask_TankController::ResetWhenRolledOver() {
    const Vec3 angles = Self().Euler();
    // Roll is read from 0 to 360, so a lean of -30 appears as 330 and is left alone, while 90 or
    // 180 counts as rolled over.
    if (speed >= CrawlSpeed || rigid->IsKinematic() || angles.z <= 60 || angles.z >= 300) return;
    resetTime += Clock::Delta();
    if (resetTime <= SecondsBeforeReset) return;
    resetTime = 0;
    // Keeps the heading but drops pitch and roll; the lift that follows gives the hull room to
    // land on its tracks.
    Self().SetEuler({0, angles.y, 0});
    Self().SetPosition(Self().Position() + Axis::Up * 3.f);
}

}  // namespace Quorval
