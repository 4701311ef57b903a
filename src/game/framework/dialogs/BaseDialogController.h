#pragma once

#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Signal.h"
#include "game/framework/audio/Sounds.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/framework/dialogs/Dialogs.h"
#include "game/framework/dialogs/IDialogsService.h"

namespace Engine {
class Animator;
}

namespace Quorval {
class IGameService;
}

namespace QuorvalDI {

/// Base of every dialog and screen: its identity, its way in and out, and its close button.
/// A subclass that overrides `Describe`, `onAppInitialized`, `OnDisable` or `OnDestroy` calls this class's too.
class BaseDialogController : public DIBehaviour, public IDialogController {
public:
    void Describe(Fields& fields) override;

    /// For the dialog service, before the view's creation step.
    void Identify(ViewName name, std::string id);
    ViewName DialogName() const final { return _dialogName; }
    const std::string& DialogUID() const final { return _dialogUID; }
    bool IsCloseEnable() const final { return isCloseEnable; }
    void SetIsCloseEnable(bool value) final { isCloseEnable = value; }
    bool IsClosing() const final { return _isClosing; }
    /// While a `StartDisplay` or `StartHide` runs.
    bool isAnimating() const { return _isAnimating; }

    Group& group();
    float inDuration() const { return DurationOf(_showClip, _inDuration); }
    float outDuration() const { return DurationOf(_hideClip, _outDuration); }

    void InitWithData(const Payload& /*data*/) override {}
    void OnShroudClicked() override;
    void HandleCloseButton();

    void open(bool instant) override;
    void close(bool instant = false) override;
    void Destroy() override { Self().Destroy(); }

    /// For a view that shows and hides itself without the dialog service. Hiding destroys it only when instant.
    virtual void StartDisplay(bool instant);
    virtual void StartHide(bool instant);

    /// Each is raised once.
    Signal<IDialogController&> onClosingBegin;
    Signal<IDialogController&> onClosed;

protected:
    /// Calls the three hooks below, in their order.
    void onAppInitialized() override;
    void OnDisable() override { _isAnimating = false; }
    void OnDestroy() override;

    virtual void GetDialogData() {}
    virtual void SetDialogData() {}
    virtual void SetButtonListeners() {}
    /// The view has finished closing and is about to be destroyed.
    virtual void onClosedInternal();

    /// Has a click on the button play the tap sound and then call a lambda, or a method of this view.
    /// A button that the layout left out is skipped.
    template <class Action>
    void OnTap(const Ref<Button>& button, Action action) {
        if (!button) return;
        button->clicked.Connect(*this, [this, action] {
            Sounds::Play(Sounds::UITap);
            Invoke(action);
        });
    }

    static void startBlockingOperation(std::string description = {}) { Dialogs::StartBlocking(std::move(description)); }
    static void endBlockingOperation(std::string description = {}) { Dialogs::EndBlocking(std::move(description)); }

    Inject<IDialogsService> _dialogsService{this};
    Inject<Quorval::IGameService> gameService{this};

private:
    template <class Signature, class View>
    void Invoke(Signature View::*method) {
        (static_cast<View*>(this)->*method)();
    }
    void Invoke(const std::invocable auto& action) { action(); }

    bool HasClip(const std::string& clip) const { return _animation && !clip.empty(); }
    float DurationOf(const std::string& clip, float procedural) const;
    void Appear(bool instant);
    void Disappear(bool instant, std::function<void()> then);
    void SetPresence(float presence);
    void SetInputEnabled(bool enabled);
    float RoomScale();

    Ref<Group> _group;
    Ref<Button> _closeButton;
    /// With a clip named, that replaces the fade and growth below.
    Ref<Animator> _animation;
    std::string _showClip;
    std::string _hideClip;
    Curve _inCurve{{0, 0}, {1, 1, Ease::OutQuart}};
    Curve _outCurve{{0, 0}, {1, 1, Ease::InOutCubic}};
    float _inDuration = 0.33f;
    float _outDuration = 0.33f;
    bool _animAlpha = true;
    bool _animScale = true;
    bool isCloseEnable = true;
    float _roomScale = 1;

    ViewName _dialogName{};
    std::string _dialogUID;
    /// A tween rather than a routine, so that a view still finishes closing while it is inactive.
    Tween _transition;
    bool _isAnimating = false;
    bool _isClosing = false;
    bool _isClosed = false;
};

}  // namespace QuorvalDI
