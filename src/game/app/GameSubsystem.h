#pragma once

#include "game/framework/core/Subsystem.h"

namespace Quorval {

/// The battle's screens, the backend account and the tutorial.
class GameSubsystem : public Subsystem {
    void OnCreate() override;
};

}  // namespace Quorval
