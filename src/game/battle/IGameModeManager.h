#pragma once

#include "game/battle/MatchTypes.h"

namespace Quorval {

/// The behaviour that every arena scene has one of, as the multiplayer service sees it.
class IGameModeManager {
public:
    virtual ~IGameModeManager() = default;

    /// Called once the arena has loaded, with the mode that the room names.
    virtual void ActivateGameMode(GameMode gameMode) = 0;
};

}  // namespace Quorval
