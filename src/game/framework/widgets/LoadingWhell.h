#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace QuorvalDI {

/// Turns a wheel clockwise without end.
class LoadingWhell : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    /// Seconds for one turn.
    float _rotationTime = 1;
    Ref<Object> _wheel;
};

}  // namespace QuorvalDI
