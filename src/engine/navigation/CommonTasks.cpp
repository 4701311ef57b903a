#include "engine/core/Clock.h"
#include "engine/navigation/BehaviourTree.h"
#include "engine/scene/Fields.h"

namespace Engine {

/// Takes its children in turn for as long as they answer `goOn`. A running child is where it carries on next time.
class Composite : public Task {
public:
    explicit Composite(TaskStatus goOn) : goOn(goOn) {}

    TaskStatus Evaluate() override {
        TaskStatus status = goOn;
        while (next < Children().size() && (status = Children()[next]->Evaluate()) == goOn) ++next;
        if (status != TaskStatus::Running) next = 0;
        return status;
    }

private:
    TaskStatus goOn;
    std::size_t next = 0;
};

/// Succeeds when all its children do.
class SequenceTask : public Composite {
public:
    SequenceTask() : Composite(TaskStatus::Success) {}
};

/// Succeeds as soon as one of its children does.
class SelectorTask : public Composite {
public:
    SelectorTask() : Composite(TaskStatus::Failure) {}
};

/// Evaluates all its children every time. It runs while any of them does, and otherwise fails if any did.
class ParallelTask : public Task {
public:
    TaskStatus Evaluate() override {
        bool running = false, failed = false;
        for (const auto& child : Children()) {
            const TaskStatus status = child->Evaluate();
            running |= status == TaskStatus::Running;
            failed |= status == TaskStatus::Failure;
        }
        return running ? TaskStatus::Running : failed ? TaskStatus::Failure : TaskStatus::Success;
    }
};

/// Runs for some seconds of game time, which pass while the tree is disabled too, and then succeeds.
class WaitTask : public Task {
public:
    void Describe(Fields& fields) override { fields.Required("seconds", seconds); }

    TaskStatus Evaluate() override {
        if (!end) end = Clock::Time() + seconds;
        if (Clock::Time() < *end) return TaskStatus::Running;
        end.reset();
        return TaskStatus::Success;
    }

private:
    float seconds = 0;
    std::optional<float> end;
};

namespace {
const Registered<SequenceTask, Task> sequence;
const Registered<SelectorTask, Task> selector;
const Registered<ParallelTask, Task> parallel;
const Registered<WaitTask, Task> wait;
}  // namespace

}  // namespace Engine
