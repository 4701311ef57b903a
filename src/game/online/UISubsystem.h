#pragma once

#include "game/framework/core/Subsystem.h"

namespace Quorval {

/// Level loading and the dialogs.
class UISubsystem : public Subsystem {
    void OnCreate() override;
};

}  // namespace Quorval
