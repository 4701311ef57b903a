/*
 * Drives one playing of a clip, from Play to a single result. The film's finish and the skip
 * button both lead to End, and a non-empty _done marks the clip as playing.
 */
#include "game/online/ads/HouseVideo.h"

#include <cmath>
#include <utility>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Fields.h"

namespace Quorval {
namespace {
const Registered<HouseVideo> registered;
}

void HouseVideo::Describe(Fields& fields) {
    fields.Required("film", _film);
    fields.Required("skipButton", _skipButton);
    fields.Required("progress", _progress);
    fields.Required("countdown", _countdown);
}

void HouseVideo::Play(std::function<void(ShowResult)> done) {
    _done = std::move(done);
    Self().KeepAcrossScenes();
    _skipButton->clicked.Connect(*this, [this] { End(ShowResult::Skipped); });
    _film->finished.Connect(*this, [this](std::string_view) { End(ShowResult::Finished); });
    _film->Play();
    // Fills the bar and the countdown at once, without waiting for the next frame.
    OnUpdate();
}

void HouseVideo::OnUpdate() {
    if (!IsPlaying()) return;
    const float length = _film->Length(_film->State());
    _progress->fillAmount = _film->Time() / length;
    // Rounding up turns 11.8 seconds left into 12 and keeps 1 on screen during the last second.
    _countdown->Set(std::to_string(static_cast<int>(std::ceil(length - _film->Time()))));
}

void HouseVideo::End(ShowResult result) {
    // Only the first end counts. The exchange below empties _done before calling it, so a later
    // skip or finish stops here.
    if (!IsPlaying()) return;
    Self().Destroy();
    std::exchange(_done, {})(result);
}

}  // namespace Quorval
