#include "engine/scene/Scheduler.h"

#include "engine/scene/TweenRun.h"

namespace Engine {

// Both loops go by index and stop at the old end, because what they call may start more.

void Scheduler::ResumeRoutines(RoutinePhase phase) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineRun& run = *routines[i];
        if (!run.stopped && run.phase == phase) run.Resume();
    }
    std::erase_if(routines, [](const auto& run) { return run->stopped; });
}

void Scheduler::AdvanceTweens() {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance();
    std::erase_if(tweens, [](const auto& run) { return !run->IsActive(); });
}

}  // namespace Engine
