#pragma once

#include "engine/canvas/Group.h"
#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// The canvas that holds every view for the whole run.
class ViewsContainer : public Behaviour {
public:
    void Describe(Fields& fields) override;

    Ref<Group> group;
    /// Ordinary views.
    Ref<Object> BottomLayer;
    /// Alerts and the loading screen.
    Ref<Object> TopLayer;
};

}  // namespace QuorvalDI
