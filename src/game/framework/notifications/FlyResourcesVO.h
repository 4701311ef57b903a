#pragma once

#include "engine/scene/Object.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// What the `StartFly...` notifications carry to the top bar.
struct FlyResourcesVO {
    /// Empty for the middle of the screen.
    Ref<Object> StartPosition{};
    /// Units of the currency, or cards.
    int Count = 0;
    /// For cards: the item of a tank card or of a whole tank.
    int CardId = 0;
};

}  // namespace Quorval
