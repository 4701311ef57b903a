#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Module.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// A started routine and what it waits for.
struct RoutineRun {
    RoutineRun(Routine routine, const Owner& owner);

    void Resume();
    void Stop();

    std::optional<Routine> routine;   ///< Empty once it has ended.
    std::coroutine_handle<> waiting;  ///< The innermost of the routines that await each other.
    RoutinePhase phase = RoutinePhase::Update;
    std::function<bool()> waitIsOver;
    std::string_view ownerName;
    bool executing = false;
    bool stopped = false;
};

/// Advances routines and tweens for the main loop.
class Scheduler : public Module {
public:
    void Add(std::shared_ptr<RoutineRun> run) { routines.push_back(std::move(run)); }
    void Add(std::shared_ptr<TweenRun> run) { tweens.push_back(std::move(run)); }

    void ResumeRoutines(RoutinePhase phase);
    void AdvanceTweens();

private:
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<std::shared_ptr<TweenRun>> tweens;
};

}  // namespace Engine
