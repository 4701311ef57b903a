/*
 * Reads the tutorial's steps and battle figures from named fields, and finds the entry for a step.
 */
#include "game/tutorial/TutorialSettings.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Quorval {

// Only the type is required: its default is MainMenuStep1, so an entry without one would pass for
// that step.
void TutorialInfo::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Optional("Name", Name);
    fields.Optional("title", title);
    fields.Optional("description", description);
    fields.Optional("isCustomDescriptionPosition", isCustomDescriptionPosition);
    fields.Optional("DescriptionPosition", DescriptionPosition);
    fields.Optional("descriptionAlign", descriptionAlign);
    fields.Optional("showHandCursor", showHandCursor);
}

void TutorialSettings::Describe(Fields& fields) {
    fields.Optional("tutorialInfoList", tutorialInfoList);
    fields.Optional("worldMoveToPrefab", worldMoveToPrefab);
    fields.Optional("buttonShowTime", buttonShowTime);
    fields.Optional("wellcomeDuration", wellcomeDuration);
    fields.Optional("arrow1Position", arrow1Position);
    fields.Optional("arrow2Position", arrow2Position);
    fields.Optional("idTankUpgradeEnemyBot", idTankUpgradeEnemyBot);
    fields.Optional("botHipPointsOnFirstBattle", botHipPointsOnFirstBattle);
    fields.Optional("botPositionInFirstBattle", botPositionInFirstBattle);
    fields.Optional("idAbility", idAbility);
    fields.Optional("abilityReloadTime", abilityReloadTime);
}

// The first entry wins if a type is listed twice. The pointer leads into tutorialInfoList, so it
// holds only until that list changes, and the overlay keeps one across a frame. TutorialService
// and the overlay both end the run on null.
const TutorialInfo* TutorialSettings::GetTutorialInfoByType(TutorialType type) const {
    const auto found = std::ranges::find(tutorialInfoList, type, &TutorialInfo::type);
    return found == tutorialInfoList.end() ? nullptr : &*found;
}

}  // namespace Quorval
