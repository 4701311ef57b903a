#pragma once

#include "game/framework/core/Subsystem.h"

namespace Quorval {

/// The connection and the multiplayer rooms.
class CommunicationSubsystem : public Subsystem {
    void OnCreate() override;
};

}  // namespace Quorval
