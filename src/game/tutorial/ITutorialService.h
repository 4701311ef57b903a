#pragma once

#include "game/tutorial/TutorialType.h"

namespace Quorval {

/// Where a new player stands in the guided first battle and the lobby lessons that follow it.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// The arena scene in which the guided battle is fought.
    static constexpr int ArenaScene = 3;

    /// The type of the current step. There is none before the first, and asking then throws.
    virtual TutorialType GetStepTutorialType() const = 0;
    /// -1 for a type that is not in the step list.
    virtual int GetStepIndex(TutorialType type) const = 0;
    /// The tutorial runs and its battle has not ended yet.
    virtual bool IsFirstTutorialBattle() const = 0;
    /// The tutorial runs and its stage is still 0: what it starts now is its own battle, which is replayed until won.
    virtual bool IsTutorialBattleDue() const = 0;

    /// The index of the current step: -1 before the first, and the last index once the run is over.
    int TutorialStep = -1;
    bool IsTutorialRun = false;

    // The controls set these, and lessons clear them and wait for them.
    bool IsJoystickMoved = false;
    bool IsCameraMoved = false;
    bool IsEnemyAimed = false;
};

}  // namespace Quorval
