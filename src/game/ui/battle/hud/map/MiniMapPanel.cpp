/*
 * Turns the objects that the game screen names into items on the map, and keeps the gun and the
 * battle zone to one item each.
 */
#include "game/ui/battle/hud/map/MiniMapPanel.h"

#include "engine/scene/Fields.h"
#include "game/ui/battle/hud/map/MiniMapItem.h"

namespace Quorval {

namespace {

const Registered<MiniMapPanel> registered;

MiniMapItemInfo InfoFor(Object& target) {
    // The rest keeps its defaults: size 15, and no sprite, so the template's picture stays.
    return {.position = target.Position(), .target = target};
}

}  // namespace

void MiniMapPanel::Describe(Fields& fields) {
    fields.Required("miniMap", _miniMap);
    fields.Required("MiniMapUI", MiniMapUI);
    fields.Required("MiniMapUICanvasGroup", MiniMapUICanvasGroup);
}

void MiniMapPanel::SetPlayerGunTarget(Object& gun) {
    // The old gun's item goes first, or a new tank would add a second cone.
    if (_gunItem) _gunItem->Self().Destroy();
    _gunItem = _miniMap->CreateNewGunItem(InfoFor(gun));
}

void MiniMapPanel::SetEnemyTarget(Object& enemy) {
    _miniMap->CreateNewEnemyItem(InfoFor(enemy));
}

void MiniMapPanel::SetAlliasTarget(Object& ally) {
    _miniMap->CreateNewAlliasItem(InfoFor(ally));
}

void MiniMapPanel::SetBattleZoneTarget(Object& zone) {
    if (!std::exchange(isBattleZoneCreated, true)) _miniMap->CreateNewBattleZoneItem(InfoFor(zone));
}

}  // namespace Quorval
