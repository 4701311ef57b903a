/*
 * Holds the arithmetic and the pulse that the capture widgets share.
 */
#include "game/ui/battle/capture/CaptureDisplay.h"

#include "engine/scene/Tween.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/data/settings/GameSettings.h"

namespace Quorval {

float CaptureShare(const CapturePoint& point) {
    return point.maxProgress > 0 ? static_cast<float>(point.Progress()) / static_cast<float>(point.maxProgress) : 1;
}

float CatchUpSpeed(float gap, int maxProgress) {
    // With a maximum of 20 the least gap counted is 0.05; a maximum of 0 is taken as 1 to avoid
    // dividing by zero.
    const float step = 1 / static_cast<float>(std::max(std::abs(maxProgress), 1));
    return std::max(std::abs(gap), step) *
           static_cast<float>(GameSettings::Instance().PointCaptureSettings.pointsPerSecond);
}

void ScaleElement(Object& element, float scaleDelta, float seconds) {
    const auto swell = [&element, scaleDelta](float progress) {
        // The scale peaks halfway, at 1 + scaleDelta, and is back to 1 at the end.
        element.SetLocalScale(Vec3{1 + PingPong(2 * progress, 1) * scaleDelta});
    };
    Tweens::Progress(element, seconds, swell).With(Ease::Linear);
}

}  // namespace Quorval
