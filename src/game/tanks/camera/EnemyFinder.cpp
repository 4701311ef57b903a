/*
 * Late in each frame this casts a ray through the centre of the view and hands the first enemy
 * tank it meets to that tank's BaseTankAnimation as the selected one.
 */
#include "game/tanks/camera/EnemyFinder.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/tanks/Match.h"
#include "game/tanks/ShotLayers.h"
#include "game/tanks/chassis/PathTankController.h"
#include "game/tanks/controls/Brask_UIDragController.h"
#include "game/tanks/visuals/BaseTankAnimation.h"
#include "game/tutorial/ITutorialService.h"

namespace Quorval {
namespace {
const Registered<EnemyFinder> registered;
}

void EnemyFinder::Describe(Fields& fields) {
    fields.Required("gameCamera", gameCamera);
}

void EnemyFinder::OnLateUpdate() {
    for (const CastHit& hit :
         Physics::RaycastAll(gameCamera->ViewportRay(Vec2{0.5f}), MaxRaycastDistance, SightLayers)) {
        BaseTankAnimation* looks = hit.object->GetAbove<BaseTankAnimation>();
        // A hit with no BaseTankAnimation above it blocks the view and ends the search, so the
        // hits must come nearest first.
        if (!looks) return;
        const Object& tank = looks->Self();
        if (&tank == Match::OurTank() || !Sides::AreEnemies(tank.Require<PathTankController>().team, Match::OurTeam()))
            continue;

        // The magnet holds the spot that the player last aimed at by hand.
        const bool byHand = Brask_UIDragController::fingerPress() || !looks->Selected();
        // The offset runs along world axes: a hit at (12, 2, 5) on a tank at (10, 0, 5) gives (2,
        // 2, 0).
        looks->SelectTank(byHand ? hit.point - tank.Position() : looks->centerPosition);
        if (_tutorialService->IsTutorialRun) _tutorialService->IsEnemyAimed = true;
        return;
    }
}

}  // namespace Quorval
