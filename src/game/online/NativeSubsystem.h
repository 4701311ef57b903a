#pragma once

#include "game/framework/core/Subsystem.h"

namespace Quorval {

/// The services of the device: reminders and rewarded videos.
class NativeSubsystem : public Subsystem {
    void OnCreate() override;
};

}  // namespace Quorval
