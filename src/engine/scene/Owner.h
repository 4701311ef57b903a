#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace Engine {

/// Something that routines, tweens, listeners and callbacks can belong to. They all die with it.
class Owner : public Tracked {
public:
    ~Owner() override { StopRoutines(); }

    /// Runs the routine at once, up to its first wait. An exception is logged and ends only that routine.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    /// Calls `action` after scaled seconds. Unlike a routine it outlasts its object being deactivated.
    Tween After(float seconds, std::function<void()> action);

private:
    std::vector<std::shared_ptr<RoutineRun>> routines;
};

}  // namespace Engine
