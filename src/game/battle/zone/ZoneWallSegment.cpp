/*
 * Shows or hides a wall segment by testing its place on the ground, x and z, against the
 * landscape's fence, and repeats the test only after the segment has moved.
 */
#include "game/battle/zone/ZoneWallSegment.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Polygon.h"
#include "engine/render/terrain/Landscape.h"
#include "engine/render/terrain/Terrain.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace Quorval {

namespace {
const Registered<ZoneWallSegment> registered;
}

bool ZoneWallSegment::IsShownAt(Vec3 position) {
    const Terrain* terrain = Terrain::Current();
    // Without a fence there is nothing to test against, so the wall is shown.
    if (!terrain || !terrain->landscape || terrain->landscape->fence.empty()) return true;
    return Contains(terrain->landscape->fence, {position.x, position.z});
}

void ZoneWallSegment::OnLateUpdate() {
    // The ring stands still between its steps.
    const Vec3 at = Self().Position();
    // checkedAt starts empty and equals no position, so the first update does the test.
    if (std::exchange(checkedAt, at) == at) return;
    Self().Require<ModelRenderer>().SetEnabled(IsShownAt(at));
}

}  // namespace Quorval
