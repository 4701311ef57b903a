#pragma once

#include "game/ui/battle/hud/map/MiniMapIcon.h"

namespace Quorval {

class BattleZone;

/// Draws the safe zone on the map: its edge, the circle that it is heading for, and the shortest way into that.
class MiniMapBattleZone : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    /// After the icon has been placed.
    int Order() const override { return AfterCameraOrder + 2; }

    void DrawEdge(MiniMapIcon& icon, float radius);
    void DrawNext(MiniMapIcon& icon, const BattleZone& zone);

    Ref<MiniMapCircle> edge;
    /// A broad line that shades what lies beyond the edge.
    Ref<MiniMapCircle> outside;
    Ref<Object> nextCircle;

    float nextRadius = 0;
};

}  // namespace Quorval
