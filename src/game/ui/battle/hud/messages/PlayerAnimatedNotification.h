#pragma once

#include <functional>

#include "engine/canvas/Text.h"
#include "engine/scene/Animator.h"
#include "game/framework/Namespaces.h"
#include "game/framework/notifications/Payload.h"

namespace Quorval {

/// A banner that reports the end of its clip, and then hides.
class PlayerAnimatedNotification : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Shows the banner from the start of its clip.
    void Play();
    void SetMessageText(std::string text) { _notificationText->Set(std::move(text)); }
    /// The clip's event of the same name leads here.
    void OnAnimationEnd();

    std::function<void(const Payload&)> AnimationEndCallback;
    Payload AnimationEndCallbackData;

private:
    void OnMessage(std::string_view name) override;

    Ref<Animator> anim;
    Ref<Text> _notificationText;
};

}  // namespace Quorval
