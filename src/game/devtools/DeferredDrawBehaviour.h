#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// A behaviour that draws itself once, late in the frame, however often it was invalidated.
class DeferredDrawBehaviour : public Behaviour {
public:
    /// Does nothing before the start, which draws anyway.
    void Invalidate();
    /// Draws now, in place of any draw that is waiting.
    void Validate();

    void OnStart() final;
    void OnLateUpdate() final;
    void OnDestroy() final;

protected:
    virtual void Started() {}
    virtual void Draw() {}
    virtual void Destroyed() {}

private:
    enum class State { Inactive, Active, WaitValidation };

    State _state = State::Inactive;
};

}  // namespace Quorval
