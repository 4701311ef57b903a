/*
 * Redraws the battle zone around its icon in each late update while a zone exists. The present
 * edge follows the zone's radius directly, while the next circle glides to its new size and gets a
 * line from the player when the player is outside it. It needs a MiniMapIcon on the same object,
 * already placed in this frame.
 */
#include "game/ui/battle/hud/map/MiniMapBattleZone.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/IGameService.h"
#include "game/battle/zone/BattleZone.h"
#include "game/framework/core/App.h"

namespace Quorval {

namespace {

const Registered<MiniMapBattleZone> registered;

constexpr int EdgeSteps = 72;

}  // namespace

void MiniMapBattleZone::Describe(Fields& fields) {
    fields.Required("edge", edge);
    fields.Required("outside", outside);
    fields.Required("nextCircle", nextCircle);
}

void MiniMapBattleZone::OnLateUpdate() {
    const Ref<BattleZone> zone = App::Get<IGameService>().GetBattleZone();
    if (!zone) return;
    MiniMapIcon& icon = Self().Require<MiniMapIcon>();
    DrawEdge(icon, zone->Radius());
    DrawNext(icon, *zone);
}

void MiniMapBattleZone::DrawEdge(MiniMapIcon& icon, float radius) {
    // The 0.7 cancels the icon's scaling: with the default multiplier a radius of 145 m gives a
    // width of 200 units, and half of that is 100 = 145 / 1.45.
    const float size = icon.SetCircleArea(radius / 0.7f)->Size().x / 2;
    edge->DrawCircle(size, EdgeSteps);
    // Half the line's width is added so that the broad line starts at the edge instead of
    // straddling it.
    outside->DrawCircle(size + outside->Self().Require<Polyline>().width / 2, EdgeSteps);
}

void MiniMapBattleZone::DrawNext(MiniMapIcon& icon, const BattleZone& zone) {
    const float target = zone.NextRadius();
    nextRadius = Lerp(nextRadius, target, FrameShare(0.1f, Clock::Delta()));
    // Only shrinking glides. A larger target makes the difference negative and is taken at once,
    // as when the first circle appears.
    if (nextRadius - target < 0.1f) nextRadius = target;
    // Until the first step there is no next circle.
    if (nextRadius <= 0) return;

    // Places are measured from this icon, which lies at the zone's present centre.
    const Vec2 here = Self().LocalPosition();
    const Vec2 centre = icon.Map().ToSheet(zone.NextPivotPosition()) - here;
    const Vec2 player = icon.Map().ToSheet(icon.Map().TargetPosition()) - here;
    nextCircle->SetLocalPosition({centre, 0});
    icon.SetNextCircleArea(nextRadius / MiniMap::MetresPerUnit);

    const float metresAway = glm::distance(centre, player) * MiniMap::MetresPerUnit;
    // The line starts on the circle: with a target of 50 m and the player 200 m away, that is a
    // quarter of the way from centre to player. Inside the circle an empty list clears the old
    // line.
    icon.SetNextLine(metresAway > target ? std::vector{Lerp(centre, player, target / metresAway), player}
                                         : std::vector<Vec2>{});
}

}  // namespace Quorval
