/*
 * Places one icon on the map's sheet. Attach ties it to a map and a target and takes over the
 * item's look; after that, each late update converts the target's position through the map, which
 * must have set its centre first. The circle and line setters serve an icon that has those parts,
 * such as the battle zone's.
 */
#include "game/ui/battle/hud/map/MiniMapIcon.h"

#include "engine/scene/Fields.h"
#include "game/ui/battle/hud/map/MiniMapItem.h"

namespace Quorval {

namespace {
const Registered<MiniMapIcon> registered;
}

void MiniMapIcon::Describe(Fields& fields) {
    fields.Optional("graphic", graphic);
    fields.Optional("pointer", pointer);
    fields.Optional("upright", upright);
    fields.Optional("keepInView", keepInView);
    fields.Optional("centred", centred);
    fields.Optional("CircleArea", CircleArea);
    fields.Optional("CircleNextArea", CircleNextArea);
    fields.Optional("NextLine", NextLine);
}

void MiniMapIcon::Attach(MiniMap& map, const MiniMapItem& item) {
    _miniMap = map;
    _target = item.target;
    if (!graphic) return;
    graphic->GetWidget().SetSize(Vec2{item.size});
    // The colours multiply, so a white item keeps the template's own colour.
    graphic->color = graphic->color * item.iconColor;
    graphic->blocks = item.interactable;
    if (item.icon) graphic->SetPicture(item.icon);
    if (item.effect == MiniMapEffect::Pulse) Tweens::Scale(graphic->Self(), Vec3{1.3f}, 0.5f).Loop(-1, true);
}

void MiniMapIcon::OnLateUpdate() {
    if (!_target || !_miniMap) return;
    const Vec3 place{_miniMap->ToSheet(centred ? _miniMap->TargetPosition() : _target->Position()), 0};
    // With a rim radius of 80, a place 200 units out is drawn 80 units out in the same direction.
    Self().SetLocalPosition(keepInView ? ClampLength(place, _miniMap->RimRadius()) : place);
    if (pointer) pointer->SetLocalEuler({0, 0, -_target->Euler().y});
    // This cancels the sheet's turn: at a heading of 90 the sheet adds 90 and this takes 90 away.
    if (upright) upright->SetLocalEuler({0, 0, -_miniMap->Heading()});
}

// The result is a full width, not a radius: by default 100 gives 100 * 10 * 0.14 / 1.45, about 97
// units.
Widget* MiniMapIcon::SetCircleArea(float radius) {
    if (!CircleArea) return nullptr;
    CircleArea->SetSize(Vec2{radius * 10 * _miniMap->iconMultiplier});
    CircleArea->Self().SetActive(true);
    return CircleArea.Get();
}

// Unlike SetCircleArea, this takes a radius already in sheet units.
void MiniMapIcon::SetNextCircleArea(float radius) {
    if (!CircleNextArea) return;
    CircleNextArea->DrawCircle(radius, 100);
    CircleNextArea->Self().SetActive(true);
}

void MiniMapIcon::SetNextLine(std::vector<Vec2> points) {
    if (!NextLine) return;
    NextLine->points = std::move(points);
    NextLine->Self().SetActive(true);
}

}  // namespace Quorval
