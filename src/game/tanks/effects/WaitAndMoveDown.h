#pragma once

#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Lets debris lie for a while and then sink into the ground.
class WaitAndMoveDown : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    float wait = 1.5f;
    float speed = 1;
};

}  // namespace Quorval
