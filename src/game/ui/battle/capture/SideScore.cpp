/*
 * Sorts raw scores into ours and theirs, and shows one side's progress to the winning score as a
 * bar with figures.
 */
#include "game/ui/battle/capture/SideScore.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "game/battle/Sides.h"
#include "game/data/settings/GameSettings.h"
#include "game/ui/battle/capture/CaptureDisplay.h"

namespace Quorval {

namespace {
const Registered<SideScore> registered;
}

std::optional<Scores> Scores::From(const std::vector<int>& bySide) {
    const int side = Sides::Ours();
    if (bySide.size() < 2 || !Sides::IsValid(side)) return std::nullopt;
    // With our side 1, a list of 30 and 50 gives ours 50 and theirs 30.
    return side == 0 ? Scores{bySide[0], bySide[1]} : Scores{bySide[1], bySide[0]};
}

int Scores::ToWin() {
    return GameSettings::Instance().PointCaptureSettings.winScore;
}

void SideScore::Describe(Fields& fields) {
    fields.Required("bar", _bar);
    fields.Required("text", _text);
    fields.Required("shine", _shine);
    fields.Optional("ScaleDelta", ScaleDelta);
    fields.Optional("ScaleTime", ScaleTime);
    fields.Optional("ShineAlpha", ShineAlpha);
}

void SideScore::Show(int score) {
    const float share = InverseLerp(0, static_cast<float>(Scores::ToWin()), static_cast<float>(score));
    _text->Set(Format("{0}/{1}", score, Scores::ToWin()));
    // Read before SetValue changes the bar. Going from 0.2 to 0.5 gets a speed of 0.3.
    _bar->speed = std::abs(share - _bar->GetValue());
    _bar->SetValue(share);
}

bool SideScore::IsCloseToWinning() const {
    const float shown = _bar->GetValue();
    // A full bar does not count, so a race already won no longer flashes.
    return shown < 1 && shown >= GameSettings::Instance().PointCaptureSettings.progressPercentWhenStartShine;
}

void SideScore::Flash() {
    ScaleElement(_text->Self(), ScaleDelta, ScaleTime);
    // The second fade starts when the first completes, so by default the shine lasts 0.6 seconds.
    _shine->FadeTo(ShineAlpha, ScaleTime).OnComplete(*this, [this] { _shine->FadeTo(0, ScaleTime); });
}

}  // namespace Quorval
