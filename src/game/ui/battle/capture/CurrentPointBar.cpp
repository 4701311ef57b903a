/*
 * Follows one capture point, chosen by the enter and leave notices of the player's own side, and
 * shows its progress and countdown. OnProgressChange picks or drops the point, and OnUpdate then
 * shows or hides the body and refreshes the bar each frame. The point is also dropped once it is
 * fully ours or the player has no side.
 */
#include "game/ui/battle/capture/CurrentPointBar.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/battle/capture/CapturePoint.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/battle/capture/CaptureDisplay.h"
#include "game/ui/battle/hud/BattleTexts.h"
#include "game/ui/battle/hud/LocalPlayer.h"

namespace Quorval {

namespace {
const Registered<CurrentPointBar> registered;
}

void CurrentPointBar::Describe(Fields& fields) {
    fields.Required("body", body);
    fields.Required("progressBar", progressBar);
    fields.Required("timeText", timeText);
}

void CurrentPointBar::onAppInitialized() {
    subscribe(NotificationType::UpdateCapturePoint, &CurrentPointBar::OnProgressChange);
}

void CurrentPointBar::OnProgressChange(CapturePoint* point, std::optional<bool> inside, std::optional<int> team) {
    // Notices without the inside flag or a team are passed over; an empty team does not equal our
    // side.
    if (!point || !inside || Sides::Ours() < 0 || team != Sides::Ours()) return;
    // The master also hears of its bots, which must not take the bar from the player's own point.
    if (_capturePoint && LocalPlayer::StandsOn(*_capturePoint)) return;
    const bool wasTracking = static_cast<bool>(_capturePoint);
    _capturePoint = *inside ? point : nullptr;
    if (!_capturePoint) return;
    // A bar that was hidden jumps to the point's progress instead of sliding there from its old
    // value. The colour is then set at once, since UpdateProgress only blends it.
    if (!wasTracking) {
        UpdateProgress();
        progressBar->SetInstantValue();
    }
    progressBar->foregroundImage->color = OwnerColor();
}

void CurrentPointBar::OnUpdate() {
    if (_capturePoint && (Sides::Ours() < 0 || IsFullyOurs())) _capturePoint = nullptr;
    body->SetActive(static_cast<bool>(_capturePoint));
    if (_capturePoint) UpdateProgress();
}

// The drawn bar must be full as well, so that it is not hidden before the fill has visibly
// arrived.
bool CurrentPointBar::IsFullyOurs() const {
    return _capturePoint->OwnerId() == Sides::Ours() && std::abs(CaptureShare(*_capturePoint)) >= 1 &&
           std::abs(progressBar->GetValue()) >= 1;
}

Color CurrentPointBar::OwnerColor() const {
    const int owner = _capturePoint->OwnerId();
    if (owner < 0) return _gameSettings->HUDNeutralColor;
    return owner == Sides::Ours() ? _gameSettings->HUDPlayerColor : _gameSettings->HUDEnemyColor;
}

void CurrentPointBar::UpdateProgress() {
    Color& color = progressBar->foregroundImage->color;
    // The weight is the frame's time, so a frame of 0.02 s covers 2% of the remaining difference.
    color = Lerp(color, OwnerColor(), Clock::Delta());
    const int progress = _capturePoint->Progress();
    const int maxProgress = _capturePoint->maxProgress;
    // Side 0 drives progress down to -maxProgress and side 1 up to maxProgress. At -5 of 20, side
    // 0 has 15 steps left and side 1 has 25.
    const int stepsLeft = Sides::Ours() == 0 ? maxProgress + progress : maxProgress - progress;
    SetValue(progress, maxProgress, stepsLeft);
}

void CurrentPointBar::SetValue(int currentProgress, int maxProgress, int seconds) {
    const float share = maxProgress > 0 ? static_cast<float>(currentProgress) / static_cast<float>(maxProgress) : 0;
    progressBar->speed = CatchUpSpeed(progressBar->GetValue() - share, maxProgress);
    progressBar->SetValue(share);
    timeText->Set(seconds > 0 ? MinutesAndSeconds(seconds) : "");
}

}  // namespace Quorval
