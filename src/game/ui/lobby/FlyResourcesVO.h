#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// Asks the top bar to fly a gain in; the payload of the `StartFly` notifications.
struct FlyResourcesVO {
    /// Empty for the bar's own starting point.
    Ref<Object> StartPosition;
    int Count = 0;
    /// The card's item; only for cards.
    int CardId = 0;
};

}  // namespace Quorval
