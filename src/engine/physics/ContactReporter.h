#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;

/// Two colliders that touch or overlap in this step.
struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    Vec3 point{0};
    Vec3 normal{0};  ///< Toward `a`.
};

/// Turns each step's touching pairs into the beginnings and ends that a ContactListener hears.
class ContactReporter {
public:
    void Report(std::vector<Touch> contacts, std::vector<Touch> overlaps);
    bool IsIdle() const { return lastContacts.empty() && lastOverlaps.empty(); }

private:
    std::vector<Touch> lastContacts;
    std::vector<Touch> lastOverlaps;
};

}  // namespace Engine
