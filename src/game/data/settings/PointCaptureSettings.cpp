/*
 * Names each capture-point number for the field reader, all of them optional, so that the defaults
 * in the struct stand for whatever the data leaves out.
 */
#include "game/data/settings/PointCaptureSettings.h"

#include "engine/scene/Fields.h"

namespace Quorval {

void PointCaptureSettings::Describe(Fields& fields) {
    fields.Optional("maxProgress", maxProgress);
    fields.Optional("pointsPerSecond", pointsPerSecond);
    fields.Optional("pointsPerTankDestroy", pointsPerTankDestroy);
    fields.Optional("speedToZero", speedToZero);
    fields.Optional("progressPercentWhenStartShine", progressPercentWhenStartShine);
    // A value read here lasts until the game mode writes the room's score over it, which `mutable`
    // permits on const settings.
    fields.Optional("winScore", winScore);
    fields.Optional("neutralColor", neutralColor);
    fields.Optional("redColor", redColor);
    fields.Optional("blueColor", blueColor);
    fields.Optional("colorChangeTimer", colorChangeTimer);
    fields.Optional("colorBlinkTimer", colorBlinkTimer);
}

}  // namespace Quorval
