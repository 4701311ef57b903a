#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Anchor.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "game/framework/settings/ISettings.h"
#include "game/tutorial/TutorialType.h"

namespace Engine {
class Fields;
class Template;
}  // namespace Engine

namespace Quorval {

/// What the overlay shows for one step.
struct TutorialInfo {
    /// For analytics.
    std::string Name = "Default";
    TutorialType type = TutorialType::MainMenuStep1;
    std::string title;
    /// A text key. Without one the step has no description box.
    std::string description;
    bool isCustomDescriptionPosition = false;
    Vec2 DescriptionPosition{0};
    /// Where the description box sits unless it has a custom position.
    Anchor descriptionAlign = Anchor::Center;
    bool showHandCursor = false;

    void Describe(Fields& fields);
};

/// The tutorial's steps and the stage of its battle.
struct TutorialSettings : ISettings {
    std::vector<TutorialInfo> tutorialInfoList;
    /// The marker to drive to.
    Asset<Template> worldMoveToPrefab;
    float buttonShowTime = 1;
    float wellcomeDuration = 4;
    /// The two markers. The player's tank starts facing the first.
    Vec3 arrow1Position{0};
    Vec3 arrow2Position{0};
    int idTankUpgradeEnemyBot = 1;
    int botHipPointsOnFirstBattle = 100;
    Vec3 botPositionInFirstBattle{0};
    /// The one ability that tanks have in the first battle.
    int idAbility = 2;
    float abilityReloadTime = 10;

    void Describe(Fields& fields);
    /// Null when the step is not described.
    const TutorialInfo* GetTutorialInfoByType(TutorialType type) const;
};

}  // namespace Quorval
