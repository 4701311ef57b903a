#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// One piece of the zone's wall, shown only where it stands inside the arena's fence. At its full size the ring lies
/// just beyond the fence, where no tank can touch it: drawn there it would look like the arena's own edge, and the
/// zone could not be told from it once it moved in.
class ZoneWallSegment : public Behaviour {
public:
    /// Whether a piece of wall standing there would be shown.
    static bool IsShownAt(Vec3 position);

private:
    void OnLateUpdate() override;

    std::optional<Vec3> checkedAt;
};

}  // namespace Quorval
