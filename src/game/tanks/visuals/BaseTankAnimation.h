#pragma once

#include <vector>

#include "game/data/types/EffectTypes.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Engine {
class ModelRenderer;
class Outline;
class ParticleSystem;
}  // namespace Engine

namespace Quorval {

class IGameOptionsService;
class PathTankController;
struct Brask_GroundMaterials;

/// How a tank looks to the local player: its detail, dust and outline, and whether it can be seen at all.
class BaseTankAnimation : public DINetBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Outlines the tank until two frames after the last call. The offset becomes `centerPosition`.
    void SelectTank(Vec3 hitOffset);
    bool Selected() const { return _tracker.IsRunning(); }
    Outline& OutlinedObject() const;

    void SetMeshRendererEnable(bool state);
    void RegisterGun(Object& gun);
    void InitCenterPoint();

    /// 1 to hide the tank from everyone's markers, -1 to take that back.
    void ChangeHideCount(int value);
    int HideCount() const { return _hideCount; }
    /// Whether the camera can see the tank. The answer is renewed every tenth frame, and more rarely far away.
    bool IsVisible();
    /// Whether a point of this tank can be seen from `offset` off an object, by default the camera.
    bool IsVisiblePoint(const Object& point, Vec3 offset = Vec3{0}, const Object* from = nullptr) const;

    /// From the tank's position to the point that the magnet aim pulls to.
    Vec3 centerPosition{0};
    std::vector<Ref<ModelRenderer>> meshRenderers;
    std::vector<Ref<Object>> visibleCheckPoints;

private:
    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    void ChangeHideCountRPC(int value);

    void ApplyQuality();
    void CreateDust();
    Routine PlayTankChangeEffect();
    void OnPlayFXFromPickup(EffectTypes effect, int playerGameInfoId);
    Routine UnselectLater();
    bool TestVisibility(float distance);

    Inject<IGameOptionsService> _gameOptionsService{this};
    Ref<PathTankController> _pathTankController;
    Asset<Brask_GroundMaterials> groundMaterials;
    std::vector<Ref<ModelRenderer>> gunMeshRenderers;
    bool meshesShown = true;
    Ref<Object> dust;
    std::vector<Ref<ParticleSystem>> _wheelParticleSystemEmissions;

    RoutineHandle _tracker;
    int _frameCount = 0;

    int _hideCount = 0;
    /// This tank's frame in the cycle of visibility tests.
    int _checkVisibilityFramNumber = 0;
    std::int64_t lastCheckFrame = -1;
    int _lastDelayFoFarObject = 0;
    std::size_t _lastCheckIndex = 0;
    bool _lastResult = false;
};

}  // namespace Quorval
