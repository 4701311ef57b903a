#pragma once

#include "game/tanks/chassis/PathTankController.h"

namespace Quorval {

class ITutorialService;
struct TutorialSettings;

/// The chassis of a player's tank. It drives freely, helps the tank off the mark, and stops it when the stick is let
/// go.
class PlayerPathTankController : public PathTankController {
public:
    /// Holds the tank during a lesson.
    bool tutorialBlock = false;

private:
    void onAppInitialized() override;
    void InitPathController() override;
    void Inputs() override;

    bool IsBlocked() const;
    void AssistStart();
    Routine StopTank();

    Inject<ITutorialService> _tutorialService{this};
    Inject<TutorialSettings> _tutorialSettings{this};
    float _autoBreakDelay = 0;
    RoutineHandle _stopTank;
};

}  // namespace Quorval
