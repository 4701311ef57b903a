#pragma once

#include "game/ui/battle/hud/map/MiniMapItem.h"

namespace Quorval {

/// Marks the capture point that it is on, on the map.
class MiniMapCapturePointItem : public MiniMapItem {
private:
    MiniMapIcon& CreateIcon(MiniMap& map) override;
};

}  // namespace Quorval
