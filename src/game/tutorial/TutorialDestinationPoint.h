#pragma once

#include "engine/physics/ContactListener.h"
#include "game/framework/core/DIBehaviour.h"

namespace Quorval {

/// A marker to drive to. It destroys itself when the player's tank arrives, which is how a lesson can tell.
class TutorialDestinationPoint : public DIBehaviour, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;

    bool isTriggered = false;
};

}  // namespace Quorval
