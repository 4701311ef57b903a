#pragma once

#include "game/framework/core/Subsystem.h"

namespace Quorval {

/// Runs before the loader, so that it hears the events of the first profile load.
class AnalyticsSubsystem : public Subsystem {
    void OnCreate() override;
};

}  // namespace Quorval
