#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class TaskStatus { Failure, Success, Running };

/// One node of a behaviour tree. Content can name a kind once its source file says `Registered<Mine, Task>`.
class Task : public Tracked {
public:
    virtual void Describe(Fields&) {}
    /// Once, before the tree first runs.
    virtual void OnWake() {}
    virtual TaskStatus Evaluate() = 0;

protected:
    /// The object that the tree is on.
    Object& Self() const { return *object; }
    const std::vector<std::shared_ptr<Task>>& Children() const { return children; }

private:
    friend class BehaviourTree;
    friend class TreePlan;

    Object* object = nullptr;
    std::vector<std::shared_ptr<Task>> children;
};

/// A tree as content, from which each runner makes tasks of its own. A node holds its "type", that kind's fields and
/// its "children". The engine's kinds are in CommonTasks.cpp.
class TreePlan {
public:
    void Read(const Json& json);
    std::shared_ptr<Task> Build() const { return Build(*root); }

private:
    static std::shared_ptr<Task> Build(const Json& node);

    std::optional<Json> root;
};

/// Evaluates a tree once a frame while it is enabled.
class BehaviourTree : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void SetPlan(Asset<TreePlan> value);

private:
    void Wake(Task& task);

    Asset<TreePlan> plan;
    std::shared_ptr<Task> root;
};

}  // namespace Engine
