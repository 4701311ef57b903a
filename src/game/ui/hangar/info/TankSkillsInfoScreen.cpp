/*
 * Opens with a list of ability settings and hands them in order to a fixed set of rows.
 */
#include "game/ui/hangar/info/TankSkillsInfoScreen.h"

#include "engine/scene/Fields.h"
#include "game/ui/shared/cards/TankMarks.h"

namespace Quorval {

namespace {
const Registered<TankSkillsInfoScreen> registered;
}

void TankSkillsInfoScreen::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("skillInfoItems", _skillInfoItems);
}

void TankSkillsInfoScreen::InitWithData(const Payload& data) {
    const auto abilities = data.Get<std::vector<const ActiveAbilitySettings*>>();
    // The loop runs over the rows: three abilities in five rows fill three and hide two, and
    // abilities beyond the last row are left out.
    for (std::size_t i = 0; i < _skillInfoItems.size(); ++i) {
        SetShown(_skillInfoItems[i], i < abilities.size());
        if (i < abilities.size()) _skillInfoItems[i]->SetInfoData(*abilities[i]);
    }
}

}  // namespace Quorval
