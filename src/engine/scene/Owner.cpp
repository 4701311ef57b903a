/*
 * Starts, keeps and stops the routines of an owner.
 */
#include "engine/scene/Owner.h"

#include "engine/scene/Scheduler.h"

namespace Engine {

RoutineHandle Owner::Run(Routine routine) {
    const auto run = std::make_shared<RoutineRun>(std::move(routine), *this);
    std::erase_if(routines, [](const auto& old) { return old->stopped; });
    routines.push_back(run);
    // Both lists hold the run before its first step, so a routine that stops its owner's routines
    // also stops itself.
    Use<Scheduler>().Add(run);
    run->Resume();
    return RoutineHandle{run};
}

void Owner::StopRoutines() {
    for (const auto& run : std::exchange(routines, {})) run->Stop();
}

Tween Owner::After(float seconds, std::function<void()> action) {
    return Tweens::Progress(*this, seconds, nullptr).OnComplete(std::move(action));
}

}  // namespace Engine
