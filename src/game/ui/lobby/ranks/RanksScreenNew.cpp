/*
 * Builds a horizontal strip of ranks between two spacers and keeps one rank centred with its info
 * open. Begin places the strip at the player's rank and connects the finger handlers. From then on
 * a press records the start position, the first movement hides the info, and the release picks a
 * rank and slides to it. A rank above OldRank first starts the rank-up sequence, which keeps the
 * list hidden and holds off snapping until RankUpAnimationEnd arrives.
 */
#include "game/ui/lobby/ranks/RanksScreenNew.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/tutorial/ITutorialService.h"
#include "game/ui/shared/ranks/Ranks.h"

namespace Quorval {

namespace {

const Registered<RanksScreenNew> registered;

/// Less `sizeCoef`, this is the screen's width over a rank's.
constexpr float SizeCoefSum = 5.85f;
constexpr float SnapSeconds = 0.25f;

}  // namespace

// A ranks screen that is already closing does not count. OnFingerUp asks this so that a release
// over a higher dialog leaves the strip alone.
bool RanksScreenNew::IsOnTop() {
    const IDialogController* top = App::Get<IDialogsService>().GetLastDialog();
    return top && top->DialogName() == ViewName::RanksScreen && !top->IsClosing();
}

void RanksScreenNew::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Optional("sizeCoef", sizeCoef);
    fields.Required("itemTemplate", _itemTemplate);
    fields.Required("spacerTemplate", _spacerTemplate);
    fields.Required("scrollView", _scrollView);
    fields.Required("listGroup", _listGroup);
    fields.Required("rankUp", _rankUp);
    fields.Required("rankUpGroup", _rankUpGroup);
}

void RanksScreenNew::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    subscribe(NotificationType::RankUpAnimationEnd, &RanksScreenNew::OnRankUpAnimationEnd);
    subscribe(NotificationType::RankScreenDisableScroll, [this] {
        _scrollView->SetEnabled(false);
        _isScrollDisabled = true;
    });
    BuildStrip();
    _listGroup->alpha = _rankUpGroup->alpha = 0;
    _rankUp->Self().SetActive(false);
}

void RanksScreenNew::OnStart() {
    // OnDestroy puts -1 into OldRank, so a rise plays once: 3 before and 4 now gives true, -1
    // gives false.
    Run(Begin(_playerDataService->OldRank >= 0 && _playerDataService->OldRank < _playerDataService->Rank()));
}

// With sizeCoef 3.5 a spacer takes 1 / 3.5 = 0.286 of the screen's width and a rank 1 / 2.35 =
// 0.426. Spacer, rank and spacer add up to 0.997, so position 0 all but centres the first rank and
// position 1 the last.
void RanksScreenNew::BuildStrip() {
    const auto add = [this](const Asset<Template>& source, float divisor) -> Object& {
        Object& added = Instantiate(source, &_scrollView->Content().Self());
        Widget::Of(added).SetWidth(_dialogsService->DialogsRootSize().x / divisor);
        return added;
    };
    add(_spacerTemplate, sizeCoef);
    for (int rank = 0; rank < Ranks::Count(); ++rank) {
        _items.emplace_back(add(_itemTemplate, SizeCoefSum - sizeCoef).Require<RankListItem>());
        _items.back()->InitData(rank);
    }
    add(_spacerTemplate, sizeCoef);
}

Routine RanksScreenNew::Begin(bool rankUp) {
    if (rankUp) {
        Sounds::PlayJingle(Sounds::MusicFXRankUp);
        _isAnimation = true;
        _rankUp->Self().SetActive(true);
        _rankUpGroup->FadeTo(1, 0.1f);
        _rankUp->ShowRankUp();
    }
    co_await NextFrame();
    _listGroup->alpha = rankUp ? 0 : 1;
    // Select follows in the same step, so _current is set before a handler can use it.
    Use<Input>().fingerDown.Connect(*this, &RanksScreenNew::OnFingerDown);
    Use<Input>().fingerUp.Connect(*this, &RanksScreenNew::OnFingerUp);
    const int rank = std::clamp(_playerDataService->Rank(), 0, LastRank());
    _scrollView->SetHorizontalPosition(PositionOf(rank));
    Select(rank);
}

void RanksScreenNew::OnRankUpAnimationEnd() {
    _listGroup->alpha = 1;
    _rankUp->Self().SetActive(false);
    for (const Ref<RankListItem>& item : _items) {
        item->Rank() == _playerDataService->Rank() ? item->ShowTrophyWithFade() : item->ShowWithFade();
    }
    _isAnimation = false;
}

void RanksScreenNew::OnFingerDown(const Finger&) {
    if (_isScrollDisabled || _isAnimation) return;
    Sounds::Play(Sounds::UITap);
    _startPosition = ScrollPosition();
    _isFingerDown = true;
}

void RanksScreenNew::OnUpdate() {
    if (!_isFingerDown || ScrollPosition() == _startPosition) return;
    _current->HideInfo();
    _isFingerDown = false;
}

void RanksScreenNew::OnFingerUp(const Finger& finger) {
    _isFingerDown = false;
    // The first release after RankScreenDisableScroll only turns scrolling back on; it neither
    // snaps nor selects.
    if (std::exchange(_isScrollDisabled, false)) return _scrollView->SetEnabled(true);
    if (!IsOnTop() || _isAnimation) return;

    const int wanted = SnapTarget(finger);
    const int target = std::clamp(wanted, 0, LastRank());
    // A tap past either end wants a rank such as -1. If a drag has hidden the info, the strip
    // still slides back to the end rank and shows it again.
    if (wanted != target && _current->IsShown()) return;
    _scrolling.Kill();
    HideAllInfo();
    _scrolling = Tweens::Number(*this, ScrollPosition(), PositionOf(target), SnapSeconds, [this](float position) {
                     _scrollView->SetHorizontalPosition(position);
                 }).OnComplete([this, target] { Select(target); });
}

int RanksScreenNew::SnapTarget(const Finger& finger) const {
    const auto nearest = [this](float position) { return RoundToInt(position * static_cast<float>(LastRank())); };
    const float moved = ScrollPosition() - _startPosition;
    // With 9 ranks a step is 1/8 and the threshold 1/9. A drag from 0.5 to 0.8 goes to the nearest
    // rank, 0.8 * 8 = 6.4, so 6. A short one from 0.5 to 0.55 still advances from 4 to 5. Without
    // movement the touched half of the screen decides.
    if (std::abs(moved) * static_cast<float>(_items.size()) >= 1) return nearest(ScrollPosition());
    const bool upwards = moved == 0 ? finger.position.x > Screen::Size().x / 2 : moved > 0;
    return nearest(_startPosition) + (upwards ? 1 : -1);
}

void RanksScreenNew::Select(int rank) {
    HideAllInfo();
    _current = _items.at(rank);
    _current->ShowInfo();
}

void RanksScreenNew::HideAllInfo() {
    for (const Ref<RankListItem>& item : _items) item->HideInfoInstant();
}

void RanksScreenNew::onClosedInternal() {
    BaseDialogController::onClosedInternal();
    if (!_tutorialService->IsTutorialRun) dispatch(NotificationType::TryShowChestFlyAnimation);
}

void RanksScreenNew::OnDestroy() {
    _playerDataService->OldRank = -1;
    _playerDataService->NewTrophy = false;
    BaseDialogController::OnDestroy();
}

}  // namespace Quorval
