#pragma once

#include <optional>

#include "engine/canvas/Text.h"
#include "engine/scene/Animator.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

class IGameService;
struct GameSettings;

/// Counts the player's kills in quick succession. From the second on it shows a banner and tells the other players.
class KillSeriesWidget : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void onAppInitialized() override;
    void OnEnemyTankDestroyed(int team, int upgradeId, std::optional<bool> destroyedByUs);

    Inject<GameSettings> _gameSettings{this};
    Inject<IGameService> _gameService{this};

    Ref<Animator> _animation;
    Ref<Text> _messageText;

    int _killCount = 0;
    float _lastKillTime = 0;
};

}  // namespace Quorval
