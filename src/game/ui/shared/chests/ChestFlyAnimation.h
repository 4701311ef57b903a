#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/scene/Animator.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IPlayerDataService;

/// Carries the chest of a won battle from the middle of the screen into its slot. It is only for show: the chest was
/// stored when it was won, and its slot looks empty for as long as `BattleChestReward` is set.
class ChestFlyAnimation : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    /// `caseImages` are where the slots show their chests. Does nothing unless a won chest is waiting to fly.
    void StartCaseFlyAnimation(const std::vector<Ref<Object>>& caseImages);
    /// To be awaited: ends once no chest is in the air.
    Wait WaitForComplete();

private:
    void onAppInitialized() override;
    void OnMessage(std::string_view name) override;
    void OnDestroy() override;

    void StartFly();
    void EndFlyAnimation();
    void ReleaseSlot();

    Inject<IPlayerDataService> _playerDataService{this};

    Ref<Image> _chestImage;
    Ref<Object> _content;
    Ref<Animator> _animation;
    float _flyDuration = 0.6f;
    float _startScale = 3;
    Ease _xEasing = Ease::OutCubic;
    Ease _yEasing = Ease::InCubic;
    Ease _scaleEasing = Ease::Linear;
    /// Leaves time for the sparks of the landing.
    float _hideDelay = 1;

    Ref<Object> _target;
    bool _animationPlay = false;
    Tween _hide;
};

}  // namespace Quorval
