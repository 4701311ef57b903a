/*
 * Removes a marker at the first touch by a collider on the player layer; the flag makes it ignore
 * any contact after that.
 */
#include "game/tutorial/TutorialDestinationPoint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "game/framework/utility/CustomLayers.h"

namespace Quorval {
namespace {
const Registered<TutorialDestinationPoint> registered;
}

void TutorialDestinationPoint::OnTriggerEnter(Collider& other) {
    if (isTriggered || other.Self().Layer() != CustomLayers::Player) return;
    isTriggered = true;
    Self().Destroy();
}

}  // namespace Quorval
