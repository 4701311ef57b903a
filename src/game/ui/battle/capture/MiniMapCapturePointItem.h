#pragma once

#include "game/ui/battle/hud/map/MiniMapItem.h"

namespace Quorval {

/// Marks the capture point that it is on, on the map.
class MiniMapCapturePointItem : public MiniMapItem {
public:
    void Describe(Fields& fields) override;

private:
    MiniMapIcon& CreateIcon(MiniMap& map) override;

    /// The point's place in its controller.
    int Index = 0;
};

}  // namespace Quorval
