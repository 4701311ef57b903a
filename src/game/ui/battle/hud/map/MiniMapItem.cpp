/*
 * Makes its icon in the first update rather than on creation, so that the creator can still set
 * the fields that the icon copies. From then on it only watches its target.
 */
#include "game/ui/battle/hud/map/MiniMapItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/ui/battle/hud/map/MiniMapIcon.h"

namespace Quorval {

namespace {
const Registered<MiniMapItem> registered;
}

void MiniMapItem::Describe(Fields& fields) {
    fields.Required("iconTemplate", iconTemplate);
    fields.Optional("size", size);
    fields.Optional("effect", effect);
}

void MiniMapItem::OnCreate() {
    target = Self();
}

void MiniMapItem::OnUpdate() {
    // This test comes before the icon's, so it still runs in each update once the icon exists.
    if (!target) return Self().Destroy();
    if (_createdIcon) return;
    if (MiniMap* map = MiniMap::First()) {
        _createdIcon = CreateIcon(*map);
    } else {
        // The map has closed with the game screen.
        SetEnabled(false);
    }
}

void MiniMapItem::OnDisable() {
    // An item disabled before its first update has no icon yet.
    if (_createdIcon) _createdIcon->Self().Destroy();
}

MiniMapIcon& MiniMapItem::CreateIcon(MiniMap& map) {
    const auto attach = [&](Object& made) { made.Require<MiniMapIcon>().Attach(map, *this); };
    return Instantiate(iconTemplate, {.parent = &map.Sheet(), .prepare = attach}).Require<MiniMapIcon>();
}

}  // namespace Quorval
