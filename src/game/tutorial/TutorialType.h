#pragma once

namespace Quorval {

/// A step of the tutorial, and the opening data of its overlay. `TutorialService::TutorialList` says which of them
/// run, and in what order.
enum class TutorialType {
    MainMenuStep1,
    MainMenuStep2,
    MainMenuStep3,
    MainMenuStep4,
    MainMenuStep5,
    MainMenuStep6,
    MainMenuStep7,
    GameStep1,
    GameStep2,
    GameStep3,
    GameStep4,
    GameStep5,
    GameStep6,
    GameStep7,
    GameStep8,
    GameStep9,
    GameStep10,
    GameStep11,
    GameStep12,
    GameStep3_1,
    MainMenuStep8,
    MainMenuStep9,
    MainMenuStep10,
    MainMenuStep11,
    MainMenuStep12,
};

}  // namespace Quorval
