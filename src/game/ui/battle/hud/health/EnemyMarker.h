#pragma once

#include "engine/canvas/Group.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

class BaseTankAnimation;
struct GameSettings;

/// Points from the screen's edge to a tank that is out of view.
class EnemyMarker : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Object& tank);

private:
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder; }

    Routine TakeSideColor();

    Inject<GameSettings> gameSettings{this};

    Ref<Group> bodyCanvasGroup;
    float showSpeed = 1;
    float hideSpeed = 1;

    bool _inited = false;
    Ref<BaseTankAnimation> _baseTankAnimation;
};

}  // namespace Quorval
