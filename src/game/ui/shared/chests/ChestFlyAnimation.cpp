/*
 * Plays the flight of a won chest into its slot and then lets the slot show it.
 * StartCaseFlyAnimation prepares the picture and starts the animation, whose "StartFly" message
 * sets off the tweens; the end of the scaling leads to EndFlyAnimation. `_animationPlay` is true
 * from the start until ReleaseSlot, which also clears the pending reward.
 */
#include "game/ui/shared/chests/ChestFlyAnimation.h"

#include "engine/scene/Fields.h"
#include "game/data/services/IPlayerDataService.h"
#include "game/framework/audio/Sounds.h"
#include "game/ui/shared/chests/Chests.h"

namespace Quorval {

namespace {
const Registered<ChestFlyAnimation> registered;
}

void ChestFlyAnimation::Describe(Fields& fields) {
    fields.Required("chestImage", _chestImage);
    fields.Required("content", _content);
    fields.Required("animation", _animation);
    fields.Optional("flyDuration", _flyDuration);
    fields.Optional("startScale", _startScale);
    fields.Optional("xEasing", _xEasing);
    fields.Optional("yEasing", _yEasing);
    fields.Optional("scaleEasing", _scaleEasing);
    fields.Optional("hideDelay", _hideDelay);
}

void ChestFlyAnimation::onAppInitialized() {
    // The flag is set before the object is activated, so initialization during activation does not
    // hide a flight that has begun.
    if (!_animationPlay) Self().SetActive(false);
}

void ChestFlyAnimation::StartCaseFlyAnimation(const std::vector<Ref<Object>>& caseImages) {
    App::inject(*this);
    const ChestRecord* chest = _playerDataService->BattleChestReward;
    if (!chest || _animationPlay) return;

    const int slot = _playerDataService->BattleChestRewardSlot;
    // With four images the slots 0 to 3 are valid. For another slot the reward is released at
    // once, or it would stay pending with no flight to clear it.
    if (slot < 0 || slot >= std::ssize(caseImages)) return ReleaseSlot();

    _target = caseImages[slot];
    _animationPlay = true;
    // A delayed hide left from the previous landing would otherwise cut this flight short.
    _hide.Kill();
    Self().SetActive(true);
    _chestImage->Self().SetActive(true);
    _chestImage->LoadPicture(Chests::ResourcePath(*chest));
    _content->SetLocalPosition(Vec3{0});
    _content->SetLocalScale(Vec3{_startScale});
    _animation->Play("ChestFlyAnimation");
    Sounds::Play(Sounds::UIStartFlyChest);
}

Wait ChestFlyAnimation::WaitForComplete() {
    // The wait also ends when the object is destroyed, so whoever awaits it is not left hanging.
    return Until([fly = Ref(this)] { return !fly || !fly->_animationPlay; });
}

void ChestFlyAnimation::OnMessage(std::string_view name) {
    if (name == "StartFly") StartFly();
}

void ChestFlyAnimation::StartFly() {
    if (_target) Tweens::Move(*_content, _target->Position(), _flyDuration, _xEasing, _yEasing);
    // Completion hangs on the scaling and not on the move, so the reward is released even when the
    // target is gone.
    Tweens::Scale(*_content, Vec3{1}, _flyDuration).With(_scaleEasing).OnComplete(*this, [this] { EndFlyAnimation(); });
}

void ChestFlyAnimation::EndFlyAnimation() {
    ReleaseSlot();
    _chestImage->Self().SetActive(false);
    _animation->Play("Landing");
    Sounds::Play(Sounds::UIEndFlyChest);
    _hide = After(_hideDelay, [this] { Self().SetActive(false); });
}

void ChestFlyAnimation::ReleaseSlot() {
    // The state is cleared before the dispatch, so that slots redrawn by it no longer find a
    // pending reward.
    _animationPlay = false;
    _playerDataService->BattleChestReward = nullptr;
    _playerDataService->BattleChestRewardSlot = -1;
    // Slots that are going along with the fly need no redraw.
    if (!Self().IsBeingDestroyed()) dispatch(NotificationType::UpdateCaseSlots);
}

void ChestFlyAnimation::OnDestroy() {
    // Destruction in mid-flight must release the reward too, or its slot would go on looking
    // empty.
    if (_animationPlay && App::IsRunning()) ReleaseSlot();
    DIBehaviour::OnDestroy();
}

}  // namespace Quorval
