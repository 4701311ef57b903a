/*
 * Activates the banner and starts its clip, then turns the clip's end event into a callback and
 * hides the object.
 */
#include "game/ui/battle/hud/messages/PlayerAnimatedNotification.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<PlayerAnimatedNotification> registered;
}

void PlayerAnimatedNotification::Describe(Fields& fields) {
    fields.Required("anim", anim);
    fields.Required("notificationText", _notificationText);
}

void PlayerAnimatedNotification::Play() {
    Self().SetActive(true);
    anim->Play();
}

void PlayerAnimatedNotification::OnMessage(std::string_view name) {
    if (name == "OnAnimationEnd") OnAnimationEnd();
}

void PlayerAnimatedNotification::OnAnimationEnd() {
    // The callback is optional. It runs before the object is deactivated, so it still finds the
    // banner active.
    if (AnimationEndCallback) AnimationEndCallback(AnimationEndCallbackData);
    Self().SetActive(false);
}

}  // namespace Quorval
