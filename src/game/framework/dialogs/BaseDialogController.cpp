/*
 * Brings a view from creation through showing to closing. `open` and `StartDisplay` meet in
 * `Appear`, `close` and `StartHide` in `Disappear`; both share one tween, so a new transition
 * replaces the one under way. The closing, closed and animating flags decide which calls are
 * ignored and keep `onClosed` to once per showing.
 */
#include "game/framework/dialogs/BaseDialogController.h"

#include <algorithm>

#include "engine/canvas/Widget.h"
#include "engine/input/Screen.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Fields.h"
#include "game/online/analytics/AnalyticState.h"

namespace QuorvalDI {
namespace {

const Registered<BaseDialogController> registered;

constexpr float ShortestDuration = 0.01f;
/// The height that screens are laid out on, and the most that a dialog grows beyond it.
constexpr float LayoutHeight = 720;
constexpr float LargestRoomScale = 1.25f;
constexpr float RoomMargin = 16;

}  // namespace

void BaseDialogController::Describe(Fields& fields) {
    fields.Optional("group", _group);
    fields.Optional("closeButton", _closeButton);
    fields.Optional("animation", _animation);
    fields.Optional("showClip", _showClip);
    fields.Optional("hideClip", _hideClip);
    fields.Optional("inCurve", _inCurve);
    fields.Optional("outCurve", _outCurve);
    fields.Optional("inDuration", _inDuration);
    fields.Optional("outDuration", _outDuration);
    fields.Optional("animAlpha", _animAlpha);
    fields.Optional("animScale", _animScale);
    fields.Optional("isCloseEnable", isCloseEnable);
}

void BaseDialogController::Identify(ViewName name, std::string id) {
    _dialogName = name;
    _dialogUID = std::move(id);
}

Group& BaseDialogController::group() {
    // The layout's group comes first, then one already on the object, then a new one, so callers
    // need no null check.
    if (!_group) _group = Self().Get<Group>();
    if (!_group) _group = Self().Add<Group>();
    return *_group;
}

float BaseDialogController::DurationOf(const std::string& clip, float procedural) const {
    // A named clip of length 0.5 wins over a procedural 0.33, and a length of 0 becomes 0.01.
    return std::max(HasClip(clip) ? _animation->Length(clip) : procedural, ShortestDuration);
}

void BaseDialogController::onAppInitialized() {
    OnTap(_closeButton, &BaseDialogController::HandleCloseButton);
    GetDialogData();
    SetDialogData();
    SetButtonListeners();
}

void BaseDialogController::OnDestroy() {
    DIBehaviour::OnDestroy();
    Quorval::AnalyticState::Window().RemoveWindowName(Self().Name());
    // A view that is destroyed outright must not leave its shroud or its place in the stack behind.
    _isClosing = true;
    // Naming the class skips a subclass's override. After a normal close `_isClosed` is already
    // set and nothing is raised again.
    BaseDialogController::onClosedInternal();
}

void BaseDialogController::OnShroudClicked() {
    if (isCloseEnable) close();
}

void BaseDialogController::HandleCloseButton() {
    // Closing goes through the service by id, and a second tap during the closing is dropped.
    if (isCloseEnable && !_isClosing) _dialogsService->closeDialog(_dialogUID);
}

void BaseDialogController::open(bool instant) {
    if (_isClosing) return;
    Quorval::AnalyticState::Window().SetWindowName(Self().Name());
    Appear(instant);
}

void BaseDialogController::close(bool instant) {
    // An instant close may overtake an animated one: it passes here, finds `_isClosing` set below
    // and so does not raise `onClosingBegin` again.
    if (_isClosed || (_isClosing && !instant)) return;
    if (!std::exchange(_isClosing, true)) {
        group().interactable = false;
        onClosingBegin.Emit(*this);
    }
    Disappear(instant, [this] {
        Self().SetLocalScale(Vec3{0});
        group().alpha = 0;
        // Comes before `Destroy`, so that listeners are handed a view that still exists.
        onClosedInternal();
        Destroy();
    });
}

void BaseDialogController::onClosedInternal() {
    if (!std::exchange(_isClosed, true)) onClosed.Emit(*this);
}

void BaseDialogController::StartDisplay(bool instant) {
    // The exchange stands second, so a closing view is refused without being marked as animating.
    // A display and a hide also refuse each other until the running one ends.
    if (_isClosing || std::exchange(_isAnimating, true)) return;
    // Lets a view that was hidden earlier raise `onClosed` at its next hiding.
    _isClosed = false;
    Self().SetActive(true);
    SetInputEnabled(false);
    Appear(instant);
}

void BaseDialogController::StartHide(bool instant) {
    if (_isClosing || std::exchange(_isAnimating, true)) return;
    group().interactable = false;
    // Listeners hear of it as the hiding begins, whereas `close` tells them at its end.
    onClosedInternal();
    Disappear(instant, [this, instant] { instant ? Destroy() : Self().SetActive(false); });
}

void BaseDialogController::Appear(bool instant) {
    const auto finish = [this] {
        // Its last frame would otherwise come after these values.
        if (HasClip(_showClip) && _animation->IsPlaying(_showClip)) _animation->Finish();
        Self().SetLocalScale(Vec3{_roomScale});
        group().alpha = 1;
        SetInputEnabled(true);
        _isAnimating = false;
    };
    _transition.Kill();
    // Measured before the instant path, since `finish` needs it too.
    _roomScale = RoomScale();
    if (instant) return finish();

    std::function<void(float)> step;
    if (HasClip(_showClip)) {
        _animation->Play(_showClip);
    } else {
        step = [this](float time) { SetPresence(_inCurve.Evaluate(time)); };
        // Applies the starting presence now, so the view does not show at full size before the
        // tween's first step.
        step(0);
    }
    // With a clip, `step` is empty and the tween only times the call to `finish`. Progress is
    // linear because the curve does the easing.
    _transition = Tweens::Progress(*this, inDuration(), step).With(Ease::Linear).OnComplete(finish);
}

void BaseDialogController::Disappear(bool instant, std::function<void()> then) {
    const auto finish = [this, then = std::move(then)] {
        // Cleared first, as `then` may destroy the view.
        _isAnimating = false;
        then();
    };
    _transition.Kill();
    if (instant) return finish();

    std::function<void(float)> step;
    if (HasClip(_hideClip)) {
        _animation->Play(_hideClip);
    } else {
        // By default this curve also rises from 0 to 1, so it is subtracted to make the view fade
        // and shrink.
        step = [this](float time) { SetPresence(1 - _outCurve.Evaluate(time)); };
    }
    _transition = Tweens::Progress(*this, outDuration(), step).With(Ease::Linear).OnComplete(finish);
}

void BaseDialogController::SetPresence(float presence) {
    if (_animAlpha) group().alpha = Clamp01(presence);
    // At a room scale of 1.25, a presence of 0.5 gives a scale of 0.625.
    if (_animScale) Self().SetLocalScale(Vec3{Clamp01(presence) * _roomScale});
}

/// A screen taller than the wide ones it is laid out on, such as 4:3, has as many more units across as it is taller, so
/// each unit takes fewer pixels. A dialog with room around it there grows by as much, and its text keeps its size.
float BaseDialogController::RoomScale() {
    const Vec2 screen = Screen::Size();
    Widget* widget = Self().Get<Widget>();
    if (!widget || screen.y <= LayoutHeight) return 1;
    widget->Arrange();
    const Vec2 size = widget->Size();
    // A view without a size, or one that fills the screen in either direction, is not enlarged.
    if (size.x <= 0 || size.y <= 0 || size.x >= screen.x || size.y >= screen.y) return 1;
    const Vec2 room = (screen - 2 * RoomMargin) / size;
    // On a 1280 by 960 screen the height allows 1.33. A 600 by 400 dialog has room for 2.08 and
    // stops at 1.25; one of 1100 by 700 gets 1248 / 1100, about 1.13. Where the margins leave less
    // than the dialog's own size, the result is 1.
    return std::clamp(std::min({screen.y / LayoutHeight, room.x, room.y, LargestRoomScale}), 1.f, LargestRoomScale);
}

void BaseDialogController::SetInputEnabled(bool enabled) {
    group().interactable = enabled;
    group().blocks = enabled;
}

}  // namespace QuorvalDI
