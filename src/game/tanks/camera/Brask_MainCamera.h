#pragma once

#include <optional>
#include <vector>

#include "game/framework/core/DIBehaviour.h"

namespace Engine {
class Camera;
}

namespace Quorval {

class ITutorialService;

/// The battle camera. It orbits the player's tank as the aiming drag turns it, zooms to a sight at the gun, shakes,
/// and lets itself be drawn toward an enemy near the middle of the screen.
class Brask_MainCamera : public DIBehaviour {
public:
    enum class CameraMode { ORBIT, FPS };
    /// A spectator follows allied tanks.
    enum class TrackerModes { Normal, Spectator };
    enum class ShakeTypes { OnShot, OnGetDamage };

    struct ShakeParams {
        ShakeTypes shakeType = ShakeTypes::OnShot;
        /// The largest displacement.
        Vec3 offset{0};
        /// The seconds of one swing, and of the whole shake.
        float delay = 0;
        float time = 0;

        void Describe(Fields& fields);
    };

    /// Null outside an arena.
    static Brask_MainCamera* Find();

    void Describe(Fields& fields) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// Ahead of the guns and widgets, which look through it.
    int Order() const override { return -20; }

    void SetTarget(Object& tank);
    /// Zooms in or out.
    void ChangeCamera();
    void ChangeCamera(CameraMode mode);
    bool ZoomState() const { return _zoomState; }
    /// From 0 at the normal field of view to 1 at that of the sight.
    float ZoomProgress() const;
    /// How much larger things look than at the normal field of view.
    float Magnification() const;
    void Shake(ShakeTypes type);

    /// Takes the orbit's angles from the way the camera now looks.
    void RefreshOrbitComponent();
    /// Magnet aim; to be called each frame. True while `target` is the one that holds the aim.
    bool AttractToTarget(Vec3 position, Object& target);

    TrackerModes TrackerMode() const { return _trackerMode; }
    void SetSpectatorMode();
    void NextAllyTank() { allyTank = FindAllyTank(allyTank.Get(), true); }
    void PrevAllyTank() { allyTank = FindAllyTank(allyTank.Get(), false); }
    /// Of the first tank followed; -1 before it.
    int Team();

    /// The player's tank puts itself here.
    Ref<Object> currentTank;
    Ref<Camera> cam;
    CameraMode cameraMode = CameraMode::ORBIT;
    bool disableInput = false;

private:
    void onAppInitialized() override;
    Routine WaitForActivateCamera();
    void OnDamageTarget(Ref<Object> source, Ref<Object> damaged, int damage);

    void GetTarget();
    void ResetCamera();
    bool IsFollowing() const { return currentTank && followed == currentTank; }
    void Spectate();
    /// After the player's tank is destroyed, until the next one.
    void WatchWreck(Vec3 wreck);
    Object* FindAllyTank(const Object* last, bool forward);

    void ReadInput();
    void Orbit(const Object& center);
    Vec3 OrbitPosition(const Object& center, Quat rotation);
    /// How much of the way out from over the tank to where it would be the camera may go.
    float ClearShare(Vec3 middle, Vec3 wanted);
    /// Leaves out the scenery that crowds the lens, short of the tank.
    void ClearLens(const Object& center);
    Routine RunShake(ShakeParams shake);

    Inject<ITutorialService> _tutorialService{this};
    /// The child that the shakes move.
    Ref<Object> pivot;
    std::vector<ShakeParams> shakes;
    float orbitDistance = 10;
    float orbitHeight = 10;
    float minOrbitY = -20;
    float maxOrbitY = 80;
    float orbitXSpeed = 10;
    float orbitYSpeed = 10;
    float gunCameraFOV = 65;
    float orbitCameraFOV = 50;
    float orbitZoomCameraFOV = 25;
    Vec3 ZoomCameraShift{0, -0.2f, 1};
    float _attractMaxSpeed = 5;
    float _attractAcceleration = 3;
    /// In viewport units.
    float _attractRadius = 0.15f;

    /// The tank that `GetTarget` has taken up.
    Ref<Object> followed;
    /// Where the followed tank was last seen: its wreck, once it is gone.
    std::optional<Vec3> lastTankPosition;
    Ref<Object> allyTank;
    TrackerModes _trackerMode = TrackerModes::Normal;
    float _findAllyDelay = 1;
    int _team = -1;

    /// Yaw and pitch.
    float orbitX = 0;
    float orbitY = 0;
    /// The share of its way out that the scenery holds the camera from.
    float pulledIn = 0;
    /// The nearest point of the tree trunk or post, if any, that stands between the camera and the tank. The camera
    /// keeps its distance from the tank and leaves that out of the view instead.
    std::optional<Vec3> postInView;
    /// False while it flies in.
    bool _isOnTank = false;
    bool _firstTankInited = false;
    std::optional<Vec3> flyInGap;

    bool _zoomState = false;
    float targetFieldOfView = 60;
    Vec3 _zoomCameraShift{0};
    Vec3 _pointOnChangeFOV{0};

    float _attractSpeed = 0;
    Ref<Object> _lastAttracTransform;
    std::int64_t _lastAttractFrame = 0;
    RoutineHandle shaking;
};

}  // namespace Quorval
