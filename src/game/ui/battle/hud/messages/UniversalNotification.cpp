/*
 * Polls the clip once per update and deactivates the object when it is no longer playing.
 */
#include "game/ui/battle/hud/messages/UniversalNotification.h"

#include "engine/scene/Fields.h"

namespace Quorval {

namespace {
const Registered<UniversalNotification> registered;
}

void UniversalNotification::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Required("anim", anim);
    fields.Optional("standartColor", standartColor);
}

void UniversalNotification::OnUpdate() {
    if (_skipFrames > 0) {
        --_skipFrames;
    } else if (!anim->IsPlaying()) {
        // Refilled before hiding, so that the next activation again skips two updates before it
        // looks at the clip.
        _skipFrames = FramesToStart;
        Self().SetActive(false);
    }
}

}  // namespace Quorval
