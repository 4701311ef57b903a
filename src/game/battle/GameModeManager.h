#pragma once

#include "game/battle/IGameModeManager.h"
#include "game/framework/core/DINetBehaviour.h"

namespace Quorval {

class BaseGameMode;
class IGameService;

/// Switches on the mode that the room asks for, from among its children, and reports the local player ready.
class GameModeManager : public DINetBehaviour, public IGameModeManager {
public:
    struct GameModeInfo {
        GameMode gameMode = GameMode::DeathMatch;
        /// They are switched on in this order.
        std::vector<Ref<Object>> gameModeObjects;
        Ref<BaseGameMode> baseGameMode;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void ActivateGameMode(GameMode gameMode) override;

    /// Nothing until the activation.
    std::optional<GameModeInfo> currentGameMode;

private:
    void onAppInitialized() override;
    void DescribeRpcs(RpcTable& rpcs) override;
    /// Ahead of its children, which must not start before their mode does.
    int Order() const override { return -1; }

    Routine ReportReady();
    void RequestPlayerSpawnRPC(const Net::Player& sender);

    Inject<IGameService> _gameService{this};
    std::vector<GameModeInfo> gameModes;
};

}  // namespace Quorval
