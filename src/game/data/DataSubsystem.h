#pragma once

#include "game/framework/core/Subsystem.h"

namespace Quorval {

/// The services that load and serve the game's tables, the player's profile, the options and the texts.
class DataSubsystem : public Subsystem {
private:
    void OnCreate() override;
};

}  // namespace Quorval
