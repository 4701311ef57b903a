/*
 * Draws one rank and animates its details in and out as it is selected. ShowInfo and Hide each
 * build a full set of tweens and hand it to Replace, which ends the previous set, so a quick
 * change of selection doesn't leave two animations pulling at the same values. InitData must come
 * first, since ShowInfo uses the rank it stores. A touch on an unlocked tank's card opens that
 * tank's info, but only while the details are shown.
 */
#include "game/ui/lobby/ranks/RankListItem.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "game/framework/core/App.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/ui/lobby/ranks/RanksScreenNew.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {
const Registered<RankListItem> registered;
}

void RankListItem::Describe(Fields& fields) {
    fields.Required("rankItem", _rankItem);
    fields.Required("rankImage", _rankImage);
    fields.Required("rankBackground", _rankBackground);
    fields.Required("ratingText", _ratingText);
    fields.Required("ratingGroup", _ratingGroup);
    fields.Required("titleGroup", _titleGroup);
    fields.Required("group", _group);
    fields.Required("unlocks", _unlocks);
    fields.Required("previousRoad", _previousRoad);
    fields.Required("nextRoad", _nextRoad);
    fields.Optional("showDuration", _showDuration);
    fields.Optional("hideDuration", _hideDuration);
    fields.Optional("showDelay", _showDelay);
    fields.Optional("selectedScale", _selectedScale);
    fields.Optional("unselectedScale", _unselectedScale);
}

void RankListItem::OnCreate() {
    Use<Input>().fingerDown.Connect(*this, &RankListItem::OnFingerDown);
}

void RankListItem::InitData(int rank) {
    _rank = rank;
    Self().SetName(fmt::format("Rank{}", rank));
    _rankItem->SetRank(rank);
    _ratingText->Set(std::to_string(Ranks::SpanOf(rank).from));
    _rankBackground->color = Ranks::ColorOf(rank);
    const float width = Widget::Of(Self()).Size().x;
    // The two roads meet at this rank: for rank 5 they cover 4 to 5 and 5 to 6, each given the
    // item's own width.
    _previousRoad->SetRankInfoByRank(rank - 1, rank, width, true);
    _nextRoad->SetRankInfoByRank(rank, rank + 1, width, false);
}

void RankListItem::Replace(std::vector<Tween> tweens) {
    // The new set is stored first, and the exchange hands back the old one to be killed.
    for (const Tween& tween : std::exchange(_tweens, std::move(tweens))) tween.Kill();
}

void RankListItem::ShowInfo() {
    _isShow = true;
    // Most ranks are never looked at, so their cards are not made ahead.
    if (!std::exchange(_hasUnlocks, true)) _unlocks->Show(_rank);
    _previousRoad->DrawTrophies();
    _nextRoad->DrawTrophies();

    // With the default 0.2 seconds, the roads wait 0.1 and end at 0.2, the rating runs from 0.05
    // to 0.25, and the unlocks from 0.15 to 0.35.
    const float whole = _showDuration;
    Replace({
        _unlocks->Fader().FadeTo(1, whole).Delay(_showDelay),
        _ratingGroup->FadeTo(1, whole).Delay(whole / 4),
        _titleGroup->FadeTo(1, whole / 2),
        Tweens::Scale(*_rankImage, Vec3(_selectedScale), whole / 3),
        _rankBackground->FadeTo(1, whole / 3),
        _previousRoad->Fader().FadeTo(1, whole / 2).Delay(whole / 2),
        _nextRoad->Fader().FadeTo(1, whole / 2).Delay(whole / 2),
    });
}

void RankListItem::Hide(float seconds) {
    _isShow = false;
    Replace({
        _unlocks->Fader().FadeTo(0, seconds),
        _ratingGroup->FadeTo(0, seconds),
        _titleGroup->FadeTo(0, seconds / 2),
        Tweens::Scale(*_rankImage, Vec3(_unselectedScale), seconds / 2),
        _rankBackground->FadeTo(0, seconds / 2),
        _previousRoad->Fader().FadeTo(0, seconds / 2),
        _nextRoad->Fader().FadeTo(0, seconds / 2),
    });
}

void RankListItem::HideInfoInstant() {
    Hide(0);
    // Completing the tweens puts their end values in place within this call.
    for (const Tween& tween : _tweens) tween.Complete();
}

void RankListItem::ShowWithFade() {
    _group->alpha = 0;
    _group->FadeTo(1, _showDuration);
}

void RankListItem::ShowTrophyWithFade() {
    for (const Ref<TrophyRoadView>& road : {_previousRoad, _nextRoad}) {
        road->Fader().alpha = 0;
        // These fades join the current set instead of replacing it, so the other tweens run on and
        // the next Replace still ends these too.
        _tweens.push_back(road->Fader().FadeTo(1, _showDuration));
    }
}

void RankListItem::OnFingerDown(const Finger& finger) {
    // Each item listens to the shared input, so the ones not showing their details, or covered by
    // another screen, must ignore the touch.
    if (!_isShow || !RanksScreenNew::IsOnTop()) return;
    if (const TankRecord* tank = _unlocks->TankAt(finger.position)) {
        App::Notify(NotificationType::RankScreenDisableScroll);
        Dialogs::Show(ViewName::InfoUpgradeScreen, DialogCreationOptions::None, tank);
    }
}

}  // namespace Quorval
