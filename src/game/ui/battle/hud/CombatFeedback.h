#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IGameService;

/// The crosshair and the overlays: of a hit dealt, a hit taken, a stun and the zoom.
class CombatFeedback : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Tints the screen and, unless the safe zone did it, points to the source.
    void ShowDamageFrom(Object& source);
    void ShowHitIndicator() { _hitIndicatorTime = hitIndicatorTime; }
    void HideCrosshair() { crosshairCamera->Self().SetActive(false); }

private:
    void onAppInitialized() override;
    void OnUpdate() override;

    void OnObjectOutlined(Object* tank);
    void OnObjectOutlinedAbort(Object* tank);
    void UpdateDamageTint(const Object* tank);
    void UpdateStunOverlay(const Object* tank);
    void UpdateHitIndicator();
    Routine PointAt(Ref<Object> source);

    Inject<IGameService> _gameService{this};

    Ref<Image> crosshairCamera;
    Ref<Image> damageBackImage;
    /// Copied for each hit taken.
    Ref<Group> getDamageIndicatorCanvasGroup;
    Ref<Group> hitToEnemyIndicatorCanvasGroup;
    Ref<Group> zoomHiderCanvasGroup;
    Ref<Group> _stunCanvasGroup;
    float getDamageIndicatorTime = 3;
    float hitIndicatorTime = 0.7f;

    // The seconds left of the tint and of the hit marker.
    float _getDamageIndicatorTime = 0;
    float _hitIndicatorTime = 0;
    float _stunKf = 0;
    Ref<Object> _outlinedObject;
};

}  // namespace Quorval
