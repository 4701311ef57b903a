#include "game/tanks/camera/Brask_MainCamera.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/ModelColliders.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/terrain/Landscape.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/data/playerdb/UserDBManager.h"
#include "game/data/playerdb/UserTable.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/utility/CustomLayers.h"
#include "game/tanks/Match.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/controls/Brask_UIDragController.h"
#include "game/tanks/controls/Brask_UIMobileButtons.h"
#include "game/tanks/settings/Brask_Settings.h"
#include "game/tanks/turret/Brask_TankGunController.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {

const Registered<Brask_MainCamera> registered;

Ref<Brask_MainCamera> instance;

constexpr float ZoomRate = 5;
constexpr float FlyInRate = 10;
constexpr float FindAllyDelay = 1;
/// The aimed point is held in the middle until the field of view is this near its goal.
constexpr float ZoomSettledDegrees = 10;
/// The room that the camera keeps between itself and the scenery.
constexpr float Clearance = 0.7f;
/// Scenery this near the lens, or the line from it toward the tank, is not drawn: a camera among the trees would see
/// nothing but a wall of needles. The line stops short of what stands by the tank.
constexpr float LensClearance = 2.5f;
constexpr float TankReach = 4;
/// The point that the camera comes in toward when the scenery crowds it, and that stays where it was on the screen.
constexpr float TankMiddle = 1.2f;
/// Nearer than this to the tank's middle, the camera would see little but the tank.
constexpr float NearestDistance = 7;

/// When the tank is destroyed the camera draws back and up, out of the fireball and its blast wave, and watches the
/// wreck from there.
constexpr float WreckDistance = 34;
constexpr float WreckPitch = 28;
constexpr float WreckRate = 5;

/// Where the sight is: at the main gun's mount.
Vec3 SightAnchor(const Object& tank) {
    const auto* gun = tank.Get<Brask_TankGunController>();
    return gun && gun->barrel ? gun->barrel->Parent()->Position() : tank.Position();
}

LayerMask Scenery() {
    return CustomLayers::Mask(CustomLayers::Default);
}

/// Of the ground's own scenery, a trunk or a post is no wider than this across. What is wider, a rock or a house, the
/// camera comes in before, as it does before the ground itself.
constexpr float PostWidth = 3;
/// A hit on the ground's collider this far above the ground is on something that stands on it.
constexpr float AboveGround = 0.3f;
/// The camera sees past this many trunks in a row at most; behind a wood it comes in as before a wall.
constexpr int MostPostsPassed = 6;

/// The bounds of the trunk or post of the ground's scenery that a cast has met, if it is one.
/// The terrain whose scenery, not whose ground, a cast has met.
const Terrain* PropTerrain(const CastHit& hit) {
    if (!dynamic_cast<const TerrainCollider*>(hit.collider)) return nullptr;
    const Terrain* terrain = hit.object->GetAbove<Terrain>();
    if (!terrain || !terrain->landscape || hit.point.y < terrain->HeightAt(hit.point) + AboveGround) return nullptr;
    return terrain;
}

std::optional<Bounds> PostAt(const CastHit& hit) {
    const Terrain* terrain = PropTerrain(hit);
    if (!terrain) return std::nullopt;
    for (const Landscape::Prop& prop : terrain->landscape->props) {
        // Thousands of props: most are passed over at a glance.
        if (std::abs(prop.matrix[3].x - hit.point.x) > PostWidth ||
            std::abs(prop.matrix[3].z - hit.point.z) > PostWidth)
            continue;
        for (const Mesh& collider : prop.model->Colliders()) {
            const Bounds bounds = collider.bounds.Transformed(prop.matrix);
            const Vec3 size = bounds.Size();
            if (bounds.DistanceTo(hit.point) > Clearance / 2) continue;
            if (std::max(size.x, size.z) > PostWidth || size.y < std::max(size.x, size.z)) return std::nullopt;
            return bounds;
        }
    }
    return std::nullopt;
}

/// What stands on a line out from the tank: how much of its far end the scenery cuts off and whether a prop of the
/// ground's scenery does so, and the first trunk or post on it, which the camera looks past.
struct Sightline {
    float blocked = 0;
    std::optional<Vec3> blockingProp;
    std::optional<Vec3> post;
};

Sightline Survey(const Ray& line, float length) {
    Sightline sight;
    float start = 0;
    for (int passed = 0; passed <= MostPostsPassed && start < length; ++passed) {
        const Ray rest{line.origin + line.direction * start, line.direction};
        const auto hit = Physics::SphereCast(rest, Clearance, length - start, Scenery(), Triggers::Ignore);
        if (!hit) return sight;
        const auto post = passed < MostPostsPassed ? PostAt(*hit) : std::nullopt;
        if (!post) {
            sight.blocked = length - start - hit->distance;
            if (PropTerrain(*hit)) sight.blockingProp = hit->point;
            return sight;
        }
        if (!sight.post) sight.post = hit->point;
        // On past it, far enough that the sphere no longer touches it.
        start += hit->distance + glm::length(post->Size()) + 2 * Clearance;
    }
    return sight;
}

}  // namespace

Brask_MainCamera* Brask_MainCamera::Find() {
    return instance.Get();
}

void Brask_MainCamera::ShakeParams::Describe(Fields& fields) {
    fields.Required("shakeType", shakeType);
    fields.Required("offset", offset);
    fields.Required("delay", delay);
    fields.Required("time", time);
}

void Brask_MainCamera::Describe(Fields& fields) {
    fields.Required("cam", cam);
    fields.Required("pivot", pivot);
    fields.Optional("shakes", shakes);
    fields.Optional("orbitDistance", orbitDistance);
    fields.Optional("orbitHeight", orbitHeight);
    fields.Optional("orbitY", orbitY);
    fields.Optional("minOrbitY", minOrbitY);
    fields.Optional("maxOrbitY", maxOrbitY);
    fields.Optional("orbitXSpeed", orbitXSpeed);
    fields.Optional("orbitYSpeed", orbitYSpeed);
    fields.Optional("gunCameraFOV", gunCameraFOV);
    fields.Optional("orbitCameraFOV", orbitCameraFOV);
    fields.Optional("orbitZoomCameraFOV", orbitZoomCameraFOV);
    fields.Optional("ZoomCameraShift", ZoomCameraShift);
    fields.Optional("attractMaxSpeed", _attractMaxSpeed);
    fields.Optional("attractAcceleration", _attractAcceleration);
    fields.Optional("attractRadius", _attractRadius);
}

void Brask_MainCamera::onAppInitialized() {
    instance = this;
    cam->fieldOfView = targetFieldOfView = orbitCameraFOV;
    disableInput = _tutorialService->IsFirstTutorialBattle();
    subscribe(NotificationType::SpectatorMode, &Brask_MainCamera::SetSpectatorMode);
    subscribe(NotificationType::DamageTarget, &Brask_MainCamera::OnDamageTarget);
    Run(WaitForActivateCamera());
}

Routine Brask_MainCamera::WaitForActivateCamera() {
    while (!Match::HasGameMode() && !currentTank) co_await NextFrame();
    Dialogs::Close(ViewName::VersusScreen, true);
    if (!Match::HasGameMode()) co_return;
    while (Match::OurTeam() < 0 || !currentTank) co_await NextFrame();

    // The orbit flies in from here.
    const Vec3 tank = currentTank->Position(), forward = currentTank->Forward(), lift = Axis::Up * 3.f;
    const bool lesson = _tutorialService->IsTutorialRun;
    const bool laterLesson = lesson && !_tutorialService->IsFirstTutorialBattle();
    Self().SetPosition(laterLesson ? tank : tank + lift);
    Self().LookAt(tank + lift + forward * (laterLesson ? -2.f : lesson ? -1.f : 1.f));
}

void Brask_MainCamera::OnDamageTarget(Ref<Object>, Ref<Object> damaged, int damage) {
    if (currentTank && damage > 0 && damaged == currentTank) Shake(ShakeTypes::OnGetDamage);
}

void Brask_MainCamera::OnUpdate() {
    const float share = ZoomRate * Clock::Delta();
    cam->fieldOfView = Lerp(cam->fieldOfView, targetFieldOfView, share);
    _zoomCameraShift = Lerp(_zoomCameraShift, _zoomState ? ZoomCameraShift : Vec3{0}, share);
    if (IsFollowing()) return;
    if (_zoomState) ChangeCamera();
    GetTarget();
}

void Brask_MainCamera::SetTarget(Object& tank) {
    currentTank = tank;
    GetTarget();
}

void Brask_MainCamera::GetTarget() {
    if (!currentTank) return;
    followed = currentTank;
    lastTankPosition.reset();
    ChangeCamera(CameraMode::ORBIT);
    // A zoom that ended with the last tank has no aimed point to hold.
    cam->fieldOfView = targetFieldOfView;
}

void Brask_MainCamera::ChangeCamera(CameraMode mode) {
    cameraMode = mode;
    if (currentTank) ResetCamera();
}

void Brask_MainCamera::ResetCamera() {
    if (cameraMode == CameraMode::FPS) {
        targetFieldOfView = gunCameraFOV;
        return;
    }
    targetFieldOfView = _zoomState ? orbitZoomCameraFOV : orbitCameraFOV;
    const auto* gun = currentTank->Get<Brask_TankGunController>();
    orbitX = (gun && gun->mainGun ? gun->mainGun : currentTank)->Euler().y;
    if (!_firstTankInited) return;
    _isOnTank = true;
    Orbit(*currentTank);
}

void Brask_MainCamera::ChangeCamera() {
    _zoomState = !_zoomState;
    targetFieldOfView = _zoomState ? orbitZoomCameraFOV : orbitCameraFOV;
    if (!currentTank) return;
    if (auto* looks = currentTank->Get<BaseTankAnimation>()) looks->SetMeshRendererEnable(!_zoomState);
    const auto* gun = currentTank->Get<Brask_TankGunController>();
    if (gun && gun->locatedTarget) _pointOnChangeFOV = gun->locatedTarget->Position();
}

void Brask_MainCamera::OnLateUpdate() {
    if (!IsFollowing()) {
        if (_trackerMode == TrackerModes::Spectator) return Spectate();
        _isOnTank = false;
        if (lastTankPosition) WatchWreck(*lastTankPosition);
        return;
    }
    if (!currentTank->IsActiveInTree()) return;
    lastTankPosition = currentTank->Position();
    ReadInput();
    if (cameraMode == CameraMode::FPS) {
        cam->propClearance = 0;
        // Not made its child, or the camera would be destroyed with the tank.
        if (const auto* gunCam = currentTank->GetBelow<Brask_GunCamera>()) {
            Self().SetPosition(gunCam->Self().Position());
            Self().SetRotation(gunCam->Self().Rotation());
        }
        return;
    }
    Orbit(*currentTank);
    if (std::abs(cam->fieldOfView - targetFieldOfView) > ZoomSettledDegrees) {
        Self().LookAt(_pointOnChangeFOV);
        RefreshOrbitComponent();
        Orbit(*currentTank);
    }
    ClearLens(*currentTank);
}

void Brask_MainCamera::ClearLens(const Object& center) {
    // Through the sight, what stands at the gun is what its shots would meet.
    const Vec3 toTank = center.Position() - cam->Self().Position();
    const float distance = glm::length(toTank);
    cam->propClearance = _zoomState ? 0 : LensClearance;
    float line = std::max(distance - TankReach - LensClearance, 0.0f);
    // A trunk that stands between the camera and the tank is left out however near the tank it stands.
    if (postInView && !_zoomState && distance > 0)
        line = std::max(line, Clamp(glm::dot(*postInView - cam->Self().Position(), toTank / distance), 0, distance));
    cam->propClearLine = line > 0 ? toTank * (line / distance) : Vec3{0};
}

void Brask_MainCamera::WatchWreck(Vec3 wreck) {
    const Vec3 middle = wreck + Axis::Up * TankMiddle;
    const Vec3 wanted = middle + FromEuler(std::max(orbitY, WreckPitch), orbitX, 0) * -Axis::Forward * WreckDistance;
    const Vec3 goal = middle + (wanted - middle) * ClearShare(middle, wanted);
    Self().SetPosition(Lerp(Self().Position(), goal, std::min(WreckRate * Clock::Delta(), 1.f)));
    Self().LookAt(middle);
    cam->propClearLine = Vec3{0};
}

void Brask_MainCamera::ReadInput() {
    if (disableInput) return;
    const auto settings = Brask_Settings::Instance();
    Vec2 aim{0};
    if (settings->controllerType == Brask_Settings::ControllerType::Keyboard) {
        aim = {settings->ReadAxis(settings->mainGunXInput), settings->ReadAxis(settings->mainGunYInput)};
        if (Use<Input>().WasPressed(settings->changeCameraKB)) ChangeCamera();
    } else if (settings->controllerType == Brask_Settings::ControllerType::Mobile &&
               Brask_UIMobileButtons::Instance()) {
        const auto values = Brask_UIMobileButtons::Instance()->GetValues();
        aim = {values.aimingHorizontal, values.aimingVertical};
        if (aim != Vec2{0} && _tutorialService->IsFirstTutorialBattle()) _tutorialService->IsCameraMoved = true;
    }
    orbitX = Repeat(orbitX + Clock::Delta() * aim.x * orbitXSpeed * 10, 360);
    orbitY -= Clock::Delta() * aim.y * orbitYSpeed * 10;
}

void Brask_MainCamera::Orbit(const Object& center) {
    orbitY = Clamp(DeltaAngle(0, orbitY), minOrbitY, maxOrbitY);
    const Quat rotation = FromEuler(orbitY, orbitX, 0);
    const Vec3 position = OrbitPosition(center, rotation);
    Self().SetRotation(rotation);
    if (_isOnTank) return Self().SetPosition(position);

    // The gap is what shrinks, so that the camera also catches a tank that is already moving.
    flyInGap = Lerp(flyInGap.value_or(Self().Position() - position), Vec3{0}, FlyInRate * Clock::Delta());
    Self().SetPosition(position + *flyInGap);
    if (glm::length(*flyInGap) > 0.1f) return;
    flyInGap.reset();
    _isOnTank = _firstTankInited = true;
}

Vec3 Brask_MainCamera::OrbitPosition(const Object& center, Quat rotation) {
    const Vec3 back = rotation * -Axis::Forward;
    if (_zoomState) return SightAnchor(center) + back;
    const Vec3 overhead = center.Position() + rotation * Vec3{0, orbitHeight, 0} + center.Rotation() * _zoomCameraShift;
    const Vec3 middle = center.Position() + Axis::Up * TankMiddle, wanted = overhead + back * orbitDistance;
    return middle + (wanted - middle) * ClearShare(middle, wanted);
}

/// Keeps the camera out of hills, walls and trees. It comes in toward the middle of the tank, with the view turned as
/// it was, so that the tank keeps its place on the screen however near the camera has to come: toward the point over
/// the tank, it would rise until the tank dropped out of the bottom of the view.
float Brask_MainCamera::ClearShare(Vec3 middle, Vec3 wanted) {
    const float length = glm::distance(middle, wanted);
    if (length <= 0) return 1;
    const Sightline sight = Survey({middle, (wanted - middle) / length}, length);
    float needed = sight.blocked / length;
    postInView = sight.post;
    // A rock or a house just behind the tank would bring the camera into the turret. Unless the ground is there too,
    // it stops short and leaves out what stands between, as it does for a trunk.
    const float most = std::max(1 - NearestDistance / length, 0.f);
    const Vec3 nearest = middle + (wanted - middle) * (1 - most);
    const Terrain* terrain = Terrain::Current();
    if (sight.blockingProp && needed > most && terrain && nearest.y > terrain->HeightAt(nearest) + Clearance) {
        needed = most;
        postInView = sight.blockingProp;
    }
    pulledIn = std::max(needed, Lerp(pulledIn, needed, ZoomRate * Clock::Delta()));
    return 1 - pulledIn;
}

void Brask_MainCamera::RefreshOrbitComponent() {
    orbitY = Self().Euler().x;
    orbitX = Self().Euler().y;
}

bool Brask_MainCamera::AttractToTarget(Vec3 position, Object& target) {
    if (!currentTank || UserDBManager::user().Current().disableMagnetAim) return false;
    if (_lastAttracTransform && _lastAttracTransform != &target && Clock::Frame() - _lastAttractFrame <= 2)
        return false;

    const Vec3 onScreen = cam->WorldToViewport(position);
    const float offCenter = glm::length(Vec2{onScreen} - 0.5f);
    const float zoom = orbitCameraFOV / targetFieldOfView;
    if (onScreen.z <= 0 || offCenter > _attractRadius * zoom) {
        _attractSpeed = 0;
        return false;
    }

    if (Brask_UIDragController::fingerPress()) {
        _attractSpeed = 0;
    } else {
        // The pull was tuned as a step of 0.015 a frame at 30 frames a second. A faster frame takes its share of
        // that step, so the grip grows and turns the camera alike at 30 and 60; a long frame takes no more than one.
        constexpr float TunedStep = 0.015f;
        const float seconds = std::min(Clock::Delta(), 1 / 30.0f);
        _attractSpeed = MoveTowards(_attractSpeed, _attractMaxSpeed, TunedStep * seconds * 30 * _attractAcceleration);
        const float share = offCenter > zoom * 0.003f ? FrameShare(zoom * TunedStep * _attractSpeed, seconds) : 1;
        Self().SetRotation(Slerp(Self().Rotation(), LookRotation(position - Self().Position()), share));
        RefreshOrbitComponent();
    }
    _lastAttracTransform = target;
    _lastAttractFrame = Clock::Frame();
    return true;
}

float Brask_MainCamera::ZoomProgress() const {
    // The field of view only ever approaches its target, so the last trace of a zoom counts as none.
    const float progress = InverseLerp(orbitCameraFOV, orbitZoomCameraFOV, cam->fieldOfView);
    return progress < 0.01f ? 0 : progress;
}

float Brask_MainCamera::Magnification() const {
    return orbitCameraFOV / cam->fieldOfView;
}

void Brask_MainCamera::Shake(ShakeTypes type) {
    shaking.Stop();
    pivot->SetLocalPosition(Vec3{0});
    const auto shake = std::ranges::find(shakes, type, &ShakeParams::shakeType);
    if (shake != shakes.end() && shake->delay > 0) shaking = Run(RunShake(*shake));
}

/// Each swing goes out, across and back, and is weaker than the last.
Routine Brask_MainCamera::RunShake(ShakeParams shake) {
    for (float left = shake.time; left > 0; left -= shake.delay) {
        const Vec3 reach = shake.offset * (left / shake.time);
        for (int phase = 0; phase < 3; ++phase) {
            const float length = shake.delay / (phase == 1 ? 2 : 4);
            for (float elapsed = 0; elapsed < length;) {
                elapsed = std::min(elapsed + Clock::Delta(), length);
                const float share = phase == 0 ? 4 * elapsed : phase == 1 ? 1 - 2 * elapsed : 4 * (elapsed - length);
                pivot->SetLocalPosition(reach * share);
                co_await NextFrame();
            }
        }
    }
}

int Brask_MainCamera::Team() {
    if (_team < 0 && currentTank) _team = currentTank->Require<PathTankController>().team;
    return _team;
}

void Brask_MainCamera::SetSpectatorMode() {
    _trackerMode = TrackerModes::Spectator;
    _isOnTank = false;
}

void Brask_MainCamera::Spectate() {
    if (allyTank) {
        ReadInput();
        Orbit(*allyTank);
        ClearLens(*allyTank);
        return;
    }
    if (lastTankPosition) WatchWreck(*lastTankPosition);
    if ((_findAllyDelay -= Clock::Delta()) <= 0) allyTank = FindAllyTank(nullptr, true);
}

Object* Brask_MainCamera::FindAllyTank(const Object* last, bool forward) {
    std::vector<Object*> allies = Match::Tanks();
    std::erase_if(allies, [](const Object* tank) {
        return tank == Match::OurTank() ||
               Sides::AreEnemies(tank->Require<PathTankController>().team, Match::OurTeam());
    });
    _findAllyDelay = FindAllyDelay;
    if (allies.empty()) return nullptr;

    _isOnTank = false;
    flyInGap.reset();
    const std::size_t index =
        static_cast<std::size_t>(std::ranges::find(allies, last) - allies.begin()) % allies.size();
    return allies[(index + (forward ? 1 : allies.size() - 1)) % allies.size()];
}

}  // namespace Quorval
