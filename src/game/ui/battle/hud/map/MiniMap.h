#pragma once

#include "engine/canvas/Image.h"
#include "engine/render/Picture.h"
#include "game/ui/battle/hud/ScreenPlacement.h"

namespace Quorval {

class MiniMapItem;

enum class MiniMapEffect { None, Pulse };

/// Describes a new item of the map.
struct MiniMapItemInfo {
    Vec3 position{0};
    Ref<Object> target;
    float size = 15;
    Color color;
    /// Whether the icon stops the pointer.
    bool interactable = false;
    /// Replaces the picture of the icon's template.
    PicturePtr sprite;
    MiniMapEffect effect = MiniMapEffect::None;
};

/// A round window on the arena's picture, centred on a target and turned so that the camera looks up. Near the edge of
/// the picture the window stops short and the target moves off its middle, so that the window always shows ground.
///
/// The picture and the icons lie on one sheet with north up and the window's middle at its origin; only the sheet
/// turns.
class MiniMap : public Behaviour {
public:
    static constexpr float MetresPerUnit = 1.45f;

    /// Null outside an arena.
    static MiniMap* First();

    void Describe(Fields& fields) override;

    void SetTarget(Object& target) { _target = target; }
    /// Where the target is, or was last.
    Vec3 TargetPosition() const { return _targetPosition; }
    /// The point of the arena in the middle of the window.
    Vec3 ViewCentre() const { return _centre; }
    void SetHeading(float degrees) { _heading = degrees; }
    float Heading() const { return _heading; }

    /// The place of a point of the arena on the sheet.
    Vec2 ToSheet(Vec3 worldPosition) const;
    Object& Sheet() const { return *sheet; }
    /// How far from the middle an icon still shows whole.
    float RimRadius() const { return rimRadius; }

    MiniMapItem& CreateNewEnemyItem(const MiniMapItemInfo& item) { return CreateItem(ItemEnemyPrefabSimple, item); }
    MiniMapItem& CreateNewAlliasItem(const MiniMapItemInfo& item) { return CreateItem(ItemAlliasPrefabSimple, item); }
    MiniMapItem& CreateNewBattleZoneItem(const MiniMapItemInfo& item) {
        return CreateItem(ItemBattleZonePrefabSimple, item);
    }
    MiniMapItem& CreateNewGunItem(const MiniMapItemInfo& item) { return CreateItem(ItemPrefabGun, item); }

    Ref<Image> playerIcon;
    /// Scales the icons' circle areas; this value draws the safe zone true to the picture.
    float iconMultiplier = 0.14f / MetresPerUnit;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    int Order() const override { return AfterCameraOrder; }

    MiniMapItem& CreateItem(const Asset<Template>& kind, const MiniMapItemInfo& info);
    /// The target's place, held far enough inside the picture that the round window is covered.
    Vec3 CentreFor(Vec3 targetPosition) const;

    Ref<Object> sheet;
    /// The arena from above, centred on the origin and `arenaSize` metres across.
    Ref<Image> picture;
    float arenaSize = 640;
    /// Turns with the sheet, but outside the window.
    Ref<Object> northMark;
    float rimRadius = 80;
    Asset<Template> ItemEnemyPrefabSimple;
    Asset<Template> ItemAlliasPrefabSimple;
    Asset<Template> ItemBattleZonePrefabSimple;
    Asset<Template> ItemPrefabGun;

    Ref<Object> _target;
    Vec3 _targetPosition{0};
    Vec3 _centre{0};
    float _heading = 0;
};

}  // namespace Quorval
