/*
 * Fills the bar a little each frame towards the target that SetLoadingProgress stored. The
 * percentage is written from the bar's own fill, so the number trails the target until
 * WaitForProgress ends.
 */
#include "game/framework/loader/LoadingLogo.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/framework/settings/TipsSettings.h"

namespace QuorvalDI {
namespace {
const Registered<LoadingLogo> registered;
}

void LoadingLogo::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("loadingPercentage", _loadingPercentage);
    fields.Required("loadingProgressBar", _loadingProgressBar);
    fields.Required("tipsText", _tipsText);
    fields.Optional("loadingProgressBarSpeed", _loadingProgressBarSpeed);
}

void LoadingLogo::onAppInitialized() {
    _tipsText->SetKey(_tipsList->GetRandomTip());
    Self().KeepAcrossScenes();
}

void LoadingLogo::OnUpdate() {
    float& fill = _loadingProgressBar->fillAmount;
    // At a speed of 100, a frame of 0.02 s adds 0.02 * 100 * 0.01 = 0.02, so an empty bar needs a
    // full second. A target set below the fill pulls the bar back at once.
    fill = std::min(fill + Clock::Delta() * _loadingProgressBarSpeed * 0.01f, _loadingProgress);
    _loadingPercentage->Set(Format("{0}%", RoundToInt(fill * 100)));
}

Wait LoadingLogo::WaitForProgress() {
    // The logo may be destroyed during the wait, which then ends too.
    return Until(
        [self = Ref(this)] { return !self || self->_loadingProgressBar->fillAmount >= self->_loadingProgress; });
}

Tween LoadingLogo::Fade(bool shown) {
    _canvasGroup->blocks = shown;
    _fade.Kill();
    return _fade = _canvasGroup->FadeTo(shown ? 1 : 0, FadeSeconds);
}

}  // namespace QuorvalDI
