#pragma once

namespace Engine {

/// How a motion is paced. After Linear, each family comes as In, Out and InOut.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Step,  ///< Stays at the start and jumps at the very end.
};

/// Exactly 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace Engine
