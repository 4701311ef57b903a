/*
 * Gives the new map icon the index of the capture point on this same object, by which the icon's
 * element picks out the updates meant for it.
 */
#include "game/ui/battle/capture/MiniMapCapturePointItem.h"

#include "engine/scene/Fields.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/ui/battle/capture/MiniMapPointCaptureElement.h"
#include "game/ui/battle/hud/map/MiniMapIcon.h"

namespace Quorval {

namespace {
const Registered<MiniMapCapturePointItem> registered;
}

MiniMapIcon& MiniMapCapturePointItem::CreateIcon(MiniMap& map) {
    MiniMapIcon& created = MiniMapItem::CreateIcon(map);
    created.Self().Require<MiniMapPointCaptureElement>().SetIndex(Self().Require<CapturePoint>().PointIndex());
    return created;
}

}  // namespace Quorval
