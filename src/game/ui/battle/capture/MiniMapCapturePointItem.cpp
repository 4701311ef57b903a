#include "game/ui/battle/capture/MiniMapCapturePointItem.h"

#include "engine/scene/Fields.h"
#include "game/ui/battle/capture/MiniMapPointCaptureElement.h"
#include "game/ui/battle/hud/map/MiniMapIcon.h"

namespace Quorval {

namespace {
const Registered<MiniMapCapturePointItem> registered;
}

void MiniMapCapturePointItem::Describe(Fields& fields) {
    MiniMapItem::Describe(fields);
    fields.Required("Index", Index);
}

MiniMapIcon& MiniMapCapturePointItem::CreateIcon(MiniMap& map) {
    MiniMapIcon& created = MiniMapItem::CreateIcon(map);
    created.Self().Require<MiniMapPointCaptureElement>().SetIndex(Index);
    return created;
}

}  // namespace Quorval
