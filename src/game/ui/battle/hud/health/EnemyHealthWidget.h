#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Animator.h"
#include "game/ui/battle/hud/ScreenPlacement.h"
#include "game/ui/battle/hud/health/HealthWidget.h"

namespace Quorval {

class BaseDamageHandler;
class BaseTankAnimation;
class ITutorialService;
class TankDamageHandler;
struct GameSettings;

/// Floats over another tank with its name and bars, and shows while the player aims at that tank. For that time it
/// also draws the camera's aim, and every frame it tells the map whether it is showing.
class EnemyHealthWidget : public HealthWidget {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Object& tank);

private:
    void onAppInitialized() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder; }

    void OnHealthPointsChange(BaseDamageHandler* handler);
    void ShowHealth();
    Routine ShowName();
    int Team() const;
    bool AttractAim();
    void UpdateAimIndicator(bool attracting, const Camera& camera);

    Inject<GameSettings> gameSettings{this};
    Inject<ITutorialService> _tutorialService{this};

    Ref<Group> bodyCanvasGroup;
    Ref<Text> playerName;
    Ref<Image> arrow;
    Ref<Object> arrowTutorial;
    Ref<Group> aimIndicatorCanvasGroup;
    Ref<Animator> aimAnimation;
    PicturePtr ourHealthBarTexture;
    /// In metres over the tank.
    float height = 4;
    float arrowDelta = 20;
    /// Radians a second.
    float arrowPeriod = 4;
    float showSpeed = 1;
    float hideSpeed = 1;

    bool _inited = false;
    /// Empty once the tank is dead or gone.
    Ref<Object> _targetTransform;
    Ref<TankDamageHandler> _baseDamageHandler;
    Ref<BaseTankAnimation> _baseTankAnimation;
    /// The tank is outlined.
    bool _enableIndicator = false;
    bool _wasAttracting = false;
};

}  // namespace Quorval
