/*
 * Keeps a round map window on a target. Each late update settles which arena point lies in the
 * middle before the picture and the player's icon are placed from it through ToSheet. Icons run
 * later in the same frame, so they read the new centre too.
 */
#include "game/ui/battle/hud/map/MiniMap.h"

#include "engine/canvas/Widget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/ui/battle/hud/map/MiniMapItem.h"

namespace Quorval {

namespace {
const Registered<MiniMap> registered;
}

MiniMap* MiniMap::First() {
    return Scenes::Find<MiniMap>(true);
}

void MiniMap::Describe(Fields& fields) {
    fields.Required("sheet", sheet);
    fields.Required("picture", picture);
    fields.Optional("arenaSize", arenaSize);
    fields.Required("playerIcon", playerIcon);
    fields.Required("northMark", northMark);
    fields.Optional("rimRadius", rimRadius);
    fields.Required("ItemEnemyPrefabSimple", ItemEnemyPrefabSimple);
    fields.Required("ItemAlliasPrefabSimple", ItemAlliasPrefabSimple);
    fields.Required("ItemBattleZonePrefabSimple", ItemBattleZonePrefabSimple);
    fields.Required("ItemPrefabGun", ItemPrefabGun);
}

void MiniMap::OnCreate() {
    picture->GetWidget().SetSize(Vec2{arenaSize / MetresPerUnit});
}

Vec2 MiniMap::ToSheet(Vec3 worldPosition) const {
    const Vec3 offset = worldPosition - _centre;
    return Vec2{offset.x, offset.z} / MetresPerUnit;
}

// A window 160 units wide covers 116 m each way, so in the default arena the reach is 320 - 116 =
// 204 m, and a target at x = 300 leaves the centre at 204. If the window is wider than the arena,
// the reach is 0 and the centre stays at the origin.
Vec3 MiniMap::CentreFor(Vec3 targetPosition) const {
    const float windowRadius = Self().Require<Widget>().Size().x / 2 * MetresPerUnit;
    const float reach = std::max(arenaSize / 2 - windowRadius, 0.f);
    return {Clamp(targetPosition.x, -reach, reach), targetPosition.y, Clamp(targetPosition.z, -reach, reach)};
}

void MiniMap::OnLateUpdate() {
    playerIcon->Self().SetActive(static_cast<bool>(_target));
    // Without a target the last position stays in use, so the map holds its place.
    if (_target) {
        _targetPosition = _target->Position();
        playerIcon->Self().SetLocalEuler({0, 0, _heading - _target->Euler().y});
    }
    _centre = CentreFor(_targetPosition);
    sheet->SetLocalEuler({0, 0, _heading});
    picture->Self().SetLocalPosition({ToSheet(Vec3{0}), 0});
    // The sheet's turn is applied by hand, so that the icon stays over its spot on the turned
    // picture.
    playerIcon->Self().SetLocalPosition(sheet->LocalRotation() * Vec3{ToSheet(_targetPosition), 0});
    northMark->SetLocalRotation(sheet->LocalRotation());
}

MiniMapItem& MiniMap::CreateItem(const Asset<Template>& kind, const MiniMapItemInfo& info) {
    MiniMapItem& item = Instantiate(kind, {.position = info.position, .rotation = Quat{}}).Require<MiniMapItem>();
    // A missing target or sprite leaves the item's own in place, while size and effect replace the
    // template's in any case.
    if (info.target) item.target = info.target;
    if (info.sprite) item.icon = info.sprite;
    item.size = info.size;
    item.iconColor = info.color;
    item.interactable = info.interactable;
    item.effect = info.effect;
    return item;
}

}  // namespace Quorval
