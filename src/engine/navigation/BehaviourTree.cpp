/*
 * Builds trees of tasks from JSON and runs them. Build makes a new task for each node and recurses
 * into its children, so runners that share a plan share no progress. A BehaviourTree builds and
 * wakes its tasks on the first update that has a plan, then evaluates the root.
 */
#include "engine/navigation/BehaviourTree.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {
const Registered<BehaviourTree> registered;
}

void TreePlan::Read(const Json& json) {
    Build(json);  // So that a faulty tree fails when it is loaded.
    root = json;
}

std::shared_ptr<Task> TreePlan::Build(const Json& node) {
    const auto& kinds = Detail::Subtypes<Task>();
    const auto kind = kinds.find(node["type"].String());
    if (kind == kinds.end()) node["type"].Fail("there is no such task");

    std::shared_ptr<Task> task = kind->second();
    std::optional<Json> children;
    Fields fields = Fields::Of(*task);
    fields.Optional("children", children);
    fields.Read({&node, 1}, {}, "type");
    if (children) {
        for (const Json& child : children->Items()) task->children.push_back(Build(child));
    }
    return task;
}

void BehaviourTree::Describe(Fields& fields) {
    fields.Optional("plan", plan);
}

void BehaviourTree::SetPlan(Asset<TreePlan> value) {
    plan = std::move(value);
    // Dropping the old tasks drops their progress too; the next update builds and wakes new ones.
    root.reset();
}

void BehaviourTree::OnUpdate() {
    if (!plan) return;
    if (!root) {
        root = plan->Build();
        Wake(*root);
    }
    root->Evaluate();
}

void BehaviourTree::Wake(Task& task) {
    // Set before OnWake, which may call Self(). Parents wake before their children.
    task.object = &Self();
    task.OnWake();
    for (const auto& child : task.children) Wake(*child);
}

}  // namespace Engine
