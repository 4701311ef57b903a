#pragma once

#include "engine/canvas/Group.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/battle/hud/map/MiniMap.h"

namespace Quorval {

/// An arena's map. The game screen moves its interface into its own layout, and tells it what to mark.
class MiniMapPanel : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetPlayerTarget(Object& player) { _miniMap->SetTarget(player); }
    /// The map has one view cone, however often the player gets a new tank.
    void SetPlayerGunTarget(Object& gun);
    void SetEnemyTarget(Object& enemy);
    void SetAlliasTarget(Object& ally);
    /// Only the first call counts.
    void SetBattleZoneTarget(Object& zone);

    Ref<Object> MiniMapUI;
    Ref<Group> MiniMapUICanvasGroup;

private:
    void onAppInitialized() override { MiniMapUICanvasGroup->alpha = 0; }

    Ref<MiniMap> _miniMap;
    Ref<MiniMapItem> _gunItem;
    bool isBattleZoneCreated = false;
};

}  // namespace Quorval
