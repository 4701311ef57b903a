#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/core/DIBehaviour.h"

namespace QuorvalDI {

struct TipsSettings;

/// The title picture, with a tip and a bar that fills towards the start-up's progress.
class LoadingLogo : public DIBehaviour {
public:
    static constexpr float FadeSeconds = 0.33f;

    void Describe(Fields& fields) override;

    void SetLoadingProgress(float progress) { _loadingProgress = Clamp01(progress); }
    /// What the bar fills towards.
    float LoadingProgress() const { return _loadingProgress; }
    /// To be awaited: ends when the bar has caught up.
    Wait WaitForProgress();
    Tween FadeIn() { return Fade(true); }
    /// Also lets the pointer through.
    Tween FadeOut() { return Fade(false); }

private:
    void onAppInitialized() override;
    void OnUpdate() override;
    Tween Fade(bool shown);

    Inject<TipsSettings> _tipsList{this};
    Ref<Group> _canvasGroup;
    Ref<Text> _loadingPercentage;
    Ref<Image> _loadingProgressBar;
    Ref<Text> _tipsText;
    /// Per cent a second.
    float _loadingProgressBarSpeed = 100;

    float _loadingProgress = 0;
    Tween _fade;
};

}  // namespace QuorvalDI
