#pragma once

#include "engine/core/Color.h"
#include "game/framework/Namespaces.h"

namespace Engine {
class Fields;
}

namespace Quorval {

/// The numbers of the race for capture points.
struct PointCaptureSettings {
    /// The progress needed to own a point.
    int maxProgress = 20;
    /// Progress steps a second.
    int pointsPerSecond = 4;
    /// What a side scores for a destroyed tank of the other.
    int pointsPerTankDestroy = 50;
    /// The extra pull of a neutral point's progress towards 0, each step.
    int speedToZero = 1;
    /// The share of the win score from which the score display shines.
    float progressPercentWhenStartShine = 0.9f;
    /// The game mode sets this from the room at the start of each match.
    mutable int winScore = 500;
    Color neutralColor{0.5f, 0.5f, 0.5f, 0.1f};
    Color redColor{1, 0, 0, 0.1f};
    Color blueColor{0, 0, 1, 0.1f};
    float colorChangeTimer = 1;
    float colorBlinkTimer = 0.8f;

    void Describe(Fields& fields);
};

}  // namespace Quorval
